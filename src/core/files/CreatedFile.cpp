// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/CreatedFile.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <string>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

// More than a save and an export make at once; a file beyond them is only
// not removed by a signal.
constexpr int ListedFiles = 8;

// A fixed table, since a signal handler may not allocate or take a lock.
struct TListedFile {
    std::atomic<bool> Taken{false};
    std::atomic<bool> Ready{false};
    char Path[PATH_MAX];
};

TListedFile ListedNames[ListedFiles];

static_assert(std::atomic<bool>::is_always_lock_free);

int List(const std::filesystem::path& path) {
    const std::string& name = path.native();
    if (name.size() >= PATH_MAX) {
        return -1;
    }
    for (int place = 0; place < ListedFiles; ++place) {
        bool taken = false;
        if (ListedNames[place].Taken.compare_exchange_strong(taken, true)) {
            std::memcpy(ListedNames[place].Path, name.c_str(), name.size() + 1);
            ListedNames[place].Ready.store(true);
            return place;
        }
    }
    return -1;
}

void Unlist(int place) {
    if (place >= 0) {
        ListedNames[place].Ready.store(false);
        ListedNames[place].Taken.store(false);
    }
}

} // namespace

TCreatedFile::TCreatedFile(std::filesystem::path path)
    : Path(std::move(path)), Listed(List(Path)) {}

// Removed before it leaves the list, so that a signal in between finds no
// file rather than missing one.
TCreatedFile::~TCreatedFile() {
    if (!Kept) {
        ::unlink(Path.c_str());
    }
    Unlist(std::exchange(Listed, -1));
}

void TCreatedFile::Keep() {
    Kept = true;
    Unlist(std::exchange(Listed, -1));
}

void RemoveCreatedFilesNow() {
    for (TListedFile& file : ListedNames) {
        if (file.Ready.load()) {
            ::unlink(file.Path);
        }
    }
}

} // namespace tessivar
