// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/FileError.h"

#include <string>

namespace tessivar {
namespace {

// The words are the UI's; message() only names the value for a debugger.
class TFileProblemCategory final : public std::error_category {
public:
    const char* name() const noexcept override { return "tessivar-file"; }
    std::string message(int value) const override {
        return "tessivar-file problem " + std::to_string(value);
    }
};

} // namespace

const std::error_category& FileProblemCategory() {
    static const TFileProblemCategory category;
    return category;
}

} // namespace tessivar
