// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/ProtectedFiles.h"

#include "core/files/FileStamp.h"

#include <algorithm>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

struct TProtectedList {
    std::mutex Guard;
    std::vector<const TProtectedFile*> Files;
};

// A static TProtectedFile calls this from its constructor, so the list is complete before that
// object is, and is destroyed after it.
TProtectedList& Protected() {
    static TProtectedList list;
    return list;
}

// Absolute and with its links resolved, so that a later change of the working
// folder does not move it.
fs::path PlaceOf(const fs::path& file) {
    std::error_code ignored;
    // The part of the path that exists has its links resolved and the rest is kept, so a file not
    // there yet gets a place too. An error gives an empty path instead of throwing.
    fs::path place = fs::weakly_canonical(fs::absolute(file, ignored), ignored);
    return place.empty() ? file : place;
}

} // namespace

TProtectedFile::TProtectedFile(const fs::path& file)
    : Name(PlaceOf(file).filename()),
      Folder(::open(PlaceOf(file).parent_path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC)) {
    const std::lock_guard lock(Protected().Guard);
    Protected().Files.push_back(this);
}

TProtectedFile::~TProtectedFile() {
    TProtectedList& list = Protected();
    const std::lock_guard lock(list.Guard);
    std::erase(list.Files, this);
}

bool TProtectedFile::Is(const struct stat* target, const fs::path& targetPlace) const {
    struct stat info {};
    if (target != nullptr && ::fstatat(Folder.Get(), Name.c_str(), &info, 0) == 0) {
        return SameFile(info, *target);
    }
    // Not there, or this is not the file: whatever takes its name in its folder.
    struct stat folder {};
    struct stat targetFolder {};
    return targetPlace.filename() == Name && ::fstat(Folder.Get(), &folder) == 0 &&
           ::stat(targetPlace.parent_path().c_str(), &targetFolder) == 0 &&
           SameFile(folder, targetFolder);
}

bool IsProtected(const fs::path& target) {
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    const fs::path place = PlaceOf(target);
    TProtectedList& list = Protected();
    const std::lock_guard lock(list.Guard);
    return std::any_of(list.Files.begin(), list.Files.end(), [&](const TProtectedFile* file) {
        return file->Is(exists ? &info : nullptr, place);
    });
}

} // namespace tessivar
