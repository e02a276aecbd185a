// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/HeldFolder.h"

#include "core/files/FileStamp.h"

#include <climits>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// Builds paths that go through a folder's open descriptor, and turns such paths back into readable
// ones. The constructor switches to the descriptor's path once /proc has shown the same inode
// there; PathOf joins names to whichever path was kept, and PathShown reads the descriptor's link
// for the folder's present name.
constexpr std::string_view Descriptors = "/proc/self/fd/";

fs::path DescriptorPath(int fd) {
    return std::string(Descriptors) + std::to_string(fd);
}

// /proc is there and shows this very folder at the descriptor's path.
bool ShownThrough(int fd, const fs::path& through) {
    struct stat held {};
    struct stat shown {};
    return ::fstat(fd, &held) == 0 && ::stat(through.c_str(), &shown) == 0 && SameFile(held, shown);
}

} // namespace

THeldFolder::THeldFolder(const fs::path& folder)
    : Fd(::open(folder.empty() ? "." : folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)),
      Through(folder) {
    if (Fd && ShownThrough(Fd.Get(), DescriptorPath(Fd.Get()))) {
        Through = DescriptorPath(Fd.Get());
    }
}

fs::path THeldFolder::PathOf(const fs::path& name) const {
    return Through.empty() ? name : Through / name;
}

fs::path PathShown(const fs::path& path) {
    const std::string& text = path.native();
    if (!text.starts_with(Descriptors)) {
        return path;
    }
    const std::size_t end = text.find('/', Descriptors.size());
    const std::string descriptor = text.substr(0, end);
    char folder[PATH_MAX];
    const ssize_t length = ::readlink(descriptor.c_str(), folder, sizeof folder);
    // readlink cuts a long target without saying so, so a result that fills the buffer counts as a
    // failure, as does one that is no absolute path.
    if (length <= 0 || static_cast<std::size_t>(length) == sizeof folder || folder[0] != '/') {
        return path;
    }
    fs::path shown(std::string(folder, static_cast<std::size_t>(length)));
    // With descriptor 7 open on /data/new, "/proc/self/fd/7/a.txt" gives "/data/new/a.txt".
    return end == std::string::npos ? shown : shown / text.substr(end + 1);
}

} // namespace tessivar
