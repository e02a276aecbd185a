// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/ProtectedFiles.h"

#include "core/files/FileStamp.h"

#include <algorithm>
#include <mutex>
#include <sys/stat.h>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// Guard must be held for each use of Paths. The same file may be listed more than once: each
// TProtectedFile adds its own entry and takes out one equal entry, so the file stays protected
// until the last of them is gone.
struct TProtectedList {
    std::mutex Guard;
    std::vector<fs::path> Paths;
};

// A static TProtectedFile calls this from its constructor, so the list is complete before that
// object is, and is destroyed after it.
TProtectedList& Protected() {
    static TProtectedList list;
    return list;
}

// Absolute, so that a later change of the working folder does not move it.
fs::path PlaceOf(const fs::path& file) {
    std::error_code ignored;
    // The part of the path that exists has its links resolved and the rest is kept, so a file not
    // there yet gets a place too. An error gives an empty path instead of throwing.
    fs::path place = fs::weakly_canonical(fs::absolute(file, ignored), ignored);
    return place.empty() ? file : place;
}

bool IsThatFile(const fs::path& target, const struct stat* targetInfo,
                const fs::path& protectedFile) {
    struct stat info {};
    // Two existing files are compared by what stat finds, which also catches hard links; names
    // decide only when one of them cannot be looked at.
    if (targetInfo != nullptr && ::stat(protectedFile.c_str(), &info) == 0) {
        return SameFile(info, *targetInfo);
    }
    return PlaceOf(target) == PlaceOf(protectedFile);
}

} // namespace

TProtectedFile::TProtectedFile(const fs::path& file) : Path(PlaceOf(file)) {
    const std::lock_guard lock(Protected().Guard);
    Protected().Paths.push_back(Path);
}

TProtectedFile::~TProtectedFile() {
    TProtectedList& list = Protected();
    const std::lock_guard lock(list.Guard);
    const auto found = std::find(list.Paths.begin(), list.Paths.end(), Path);
    if (found != list.Paths.end()) {
        list.Paths.erase(found);
    }
}

bool IsProtected(const fs::path& target) {
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    TProtectedList& list = Protected();
    const std::lock_guard lock(list.Guard);
    return std::any_of(list.Paths.begin(), list.Paths.end(), [&](const fs::path& file) {
        return IsThatFile(target, exists ? &info : nullptr, file);
    });
}

} // namespace tessivar
