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
#include <utility>
#include <vector>

namespace tessivar {

// A FUSE file system that `command` mounts at `mountPoint`, unmounted again
// when this goes; Mounted is false where that did not work.
class TFuseMount {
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
    TFuseMount(std::vector<std::string> command, std::filesystem::path mountPoint)
        : MountPoint(std::move(mountPoint)) {
        struct statfs info {};
        constexpr long FuseMagic = 0x65735546;
        Mounted = !command.empty() && Run(std::move(command)) &&
                  ::statfs(MountPoint.c_str(), &info) == 0 && info.f_type == FuseMagic;
    }
    TFuseMount(const TFuseMount&) = delete;
    TFuseMount& operator=(const TFuseMount&) = delete;
    ~TFuseMount() { Run({"fusermount3", "-u", "-z", MountPoint.string()}); }
    bool Mounted = false;

    // Whether the command ran and ended with status 0; what it tells on its
    // standard output (a mount's chatter) is dropped.
    static bool Run(std::vector<std::string> words) {
        std::vector<char*> argv;
        for (std::string& word : words) {
            argv.push_back(word.data());
        }
        argv.push_back(nullptr);
        posix_spawn_file_actions_t quiet;
        ::posix_spawn_file_actions_init(&quiet);
        ::posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        pid_t child = 0;
        int status = 0;
        const bool ran =
            ::posix_spawnp(&child, argv[0], &quiet, nullptr, argv.data(), environ) == 0 &&
            ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        ::posix_spawn_file_actions_destroy(&quiet);
        return ran;
    }

private:
    std::filesystem::path MountPoint;
};

} // namespace tessivar
