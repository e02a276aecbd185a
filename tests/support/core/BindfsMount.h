// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/core/FuseMount.h"

#include <filesystem>

namespace tessivar {

// A FUSE mount of `source` at `mountPoint` by bindfs, which has neither
// exchange nor unnamed files; unset where FUSE cannot be mounted here.
class TBindMount : public TFuseMount {
public:
    TBindMount(const std::filesystem::path& source, const std::filesystem::path& mountPoint)
        : TFuseMount({"bindfs", source.string(), mountPoint.string()}, mountPoint) {}
};

} // namespace tessivar
