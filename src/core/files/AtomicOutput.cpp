// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/AtomicOutput.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace tessivar {
namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::filesystem::path FolderOf(const std::filesystem::path& target) {
    const std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

std::filesystem::path TempNameFor(const std::filesystem::path& target) {
    // Appended, not inserted in front: GCC 12 warns wrongly (-Wrestrict) of
    // the insert that "." + string would make.
    std::string name = ".";
    name += target.filename().string();
    name += ".XXXXXX";
    return FolderOf(target) / name;
}

} // namespace

TAtomicOutput::TAtomicOutput(std::filesystem::path target) : Target(std::move(target)) {
    // The mode is that of any new file (0666 less the umask).
    Fd = ::open(FolderOf(Target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (Fd >= 0) {
        return;
    }
    if (errno != EOPNOTSUPP && errno != EISDIR) {
        Failure = LastError();
        return;
    }
    // A file system without unnamed files: a named one, removed unless
    // committed, private to the user (mkostemp's mode).
    std::string name = TempNameFor(Target).string();
    Fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (Fd < 0) {
        Failure = LastError();
        return;
    }
    TempName = name;
}

TAtomicOutput::~TAtomicOutput() {
    if (Fd >= 0) {
        ::close(Fd);
    }
    if (!TempName.empty()) {
        ::unlink(TempName.c_str());
    }
}

std::error_code TAtomicOutput::Commit() {
    if (Fd < 0) {
        return Failure;
    }
    if (::fsync(Fd) != 0) {
        return Failure = LastError();
    }
    if (TempName.empty()) {
        std::string name = TempNameFor(Target).string();
        // A unique name to link to: made, then taken away again for linkat.
        const int probe = ::mkostemp(name.data(), O_CLOEXEC);
        if (probe < 0) {
            return Failure = LastError();
        }
        ::close(probe);
        ::unlink(name.c_str());
        const std::string self = "/proc/self/fd/" + std::to_string(Fd);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) != 0) {
            return Failure = LastError();
        }
        TempName = name;
    }
    if (::rename(TempName.c_str(), Target.c_str()) != 0) {
        return Failure = LastError();
    }
    TempName.clear();
    const int folder = ::open(FolderOf(Target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return {};
}

} // namespace tessivar
