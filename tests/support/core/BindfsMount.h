// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessivar {

// A FUSE mount of `source` at `mountPoint` by bindfs, which has neither
// exchange nor unnamed files; unset where FUSE cannot be mounted here.
class TBindMount {
public:
    static std::optional<std::string> WhyNot() {
        const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
        if (fuse < 0) {
            return "cannot open /dev/fuse (" + std::string(std::strerror(errno)) +
                   "): FUSE cannot be mounted here";
        }
        ::close(fuse);
        return std::nullopt;
    }
    TBindMount(const std::filesystem::path& source, const std::filesystem::path& mountPoint)
        : MountPoint(mountPoint) {
        Mounted = Run({"bindfs", source.string(), mountPoint.string()});
        struct statfs info {};
        constexpr long FuseMagic = 0x65735546;
        Mounted = Mounted && ::statfs(mountPoint.c_str(), &info) == 0 && info.f_type == FuseMagic;
    }
    TBindMount(const TBindMount&) = delete;
    TBindMount& operator=(const TBindMount&) = delete;
    ~TBindMount() { Run({"fusermount3", "-u", "-z", MountPoint.string()}); }
    bool Mounted = false;

private:
    // Whether the command ran and ended with status 0.
    static bool Run(std::vector<std::string> words) {
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        pid_t child = 0;
        int status = 0;
        return ::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
               ::waitpid(child, &status, 0) == child && WIFEXITED(status) &&
               WEXITSTATUS(status) == 0;
    }
    std::filesystem::path MountPoint;
};

} // namespace tessivar
