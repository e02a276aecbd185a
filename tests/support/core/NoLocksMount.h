// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/core/FuseMount.h"

#include <filesystem>
#include <optional>
#include <string>

namespace tessivar {

// A FUSE mirror of `source` at `mountPoint` that takes no locks (flock(2)
// fails with ENOLCK), by tessivar_nolocks_fs (NoLocksFs.cpp), whose path the
// build gives the test as TESSIVAR_NOLOCKS_FS.
class TNoLocksMount : public TFuseMount {
public:
    static std::optional<std::string> WhyNot() {
        if (std::string(TESSIVAR_NOLOCKS_FS).empty()) {
            return "tessivar_nolocks_fs was not built: libfuse3-dev is not installed";
        }
        return TFuseMount::WhyNot();
    }
    TNoLocksMount(const std::filesystem::path& source, const std::filesystem::path& mountPoint)
        : TFuseMount({TESSIVAR_NOLOCKS_FS, source.string(), mountPoint.string()}, mountPoint) {}
};

} // namespace tessivar
