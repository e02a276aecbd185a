// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tessivar {

// The unix socket names that every user of the machine reads from
// /proc/net/unix ("@" standing for an abstract name's leading NUL), of the
// sockets whose inodes are given.
inline std::vector<std::string> ListedSocketNames(const std::vector<ino_t>& inodes) {
    std::vector<std::string> names;
    std::ifstream table("/proc/net/unix");
    std::string line;
    while (std::getline(table, line)) {
        // Num RefCount Protocol Flags Type St Inode Path
        std::istringstream fields(line);
        std::string skipped;
        for (int column = 0; column < 6 && fields >> skipped; ++column) {
        }
        unsigned long inode = 0;
        std::string name;
        if (fields >> inode >> name &&
            std::find(inodes.begin(), inodes.end(), inode) != inodes.end()) {
            names.push_back(name);
        }
    }
    return names;
}

inline std::string ListedSocketName(int socket) {
    struct stat info {};
    const std::vector<std::string> names =
        ::fstat(socket, &info) == 0 ? ListedSocketNames({info.st_ino}) : std::vector<std::string>{};
    return names.empty() ? std::string() : names.front();
}

// Those of this process's own sockets.
inline std::vector<std::string> ListedSocketNamesOfThisProcess() {
    std::vector<ino_t> inodes;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        struct stat info {};
        if (::stat(entry.path().c_str(), &info) == 0 && S_ISSOCK(info.st_mode)) {
            inodes.push_back(info.st_ino);
        }
    }
    return ListedSocketNames(inodes);
}

} // namespace tessivar
