// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/core/FuseMount.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessivar {

// A new FAT file system in the file `image`, mounted writable at
// `mountPoint` through fusefat: no modes, no owners, no hard links, and
// flock(2) only as the kernel keeps it for FUSE.
class TFatMount : public TFuseMount {
public:
    static std::optional<std::string> WhyNot() {
        if (std::optional<std::string> noFuse = TFuseMount::WhyNot()) {
            return noFuse;
        }
        if (!Found("fusefat") || !Found("mkfs.fat")) {
            return "fusefat and mkfs.fat (the packages fusefat and dosfstools) are not installed";
        }
        return std::nullopt;
    }
    TFatMount(const std::filesystem::path& image, const std::filesystem::path& mountPoint)
        : TFuseMount(Formatted(image)
                         ? std::vector<std::string>{"fusefat", "-o", "rw+", image.string(),
                                                    mountPoint.string()}
                         : std::vector<std::string>{},
                     mountPoint) {}

private:
    static bool Found(const std::string& program) {
        return Run({"sh", "-c", "command -v " + program + " >/dev/null"});
    }
    static bool Formatted(const std::filesystem::path& image) {
        return Run({"truncate", "-s", "8M", image.string()}) && Run({"mkfs.fat", image.string()});
    }
};

} // namespace tessivar
