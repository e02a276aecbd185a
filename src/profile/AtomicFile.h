// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/uio.h>

namespace tessivar {

// The calls that put bytes on disk. Tests substitute one that fails part-way.
class TFileWriter {
public:
    virtual ~TFileWriter() = default;
    // As writev(2) and fsync(2): -1 with errno set on failure.
    virtual ssize_t Write(int fd, const iovec* pieces, int count) = 0;
    virtual int Sync(int fd) = 0;
    // As openat(directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode): a new
    // file without a name. Tests fail it with EOPNOTSUPP to take the way of the
    // filesystems that have no such files.
    virtual int OpenUnnamed(int directory, mode_t mode);
    // As link(2): 0, or -1 with errno set. Tests fail it with EPERM to take the
    // way of the filesystems that have no hard links.
    virtual int Link(const char* existing, const char* name);
};

TFileWriter& SystemFileWriter();

// Empty when the step worked; otherwise what was being done and the system's
// reason, e.g. "Cannot write the temporary file TESSIVAR.DB.x8Kq2a: No space
// left on device".
struct TFileStatus {
    std::string Failure;

    explicit operator bool() const { return Failure.empty(); }
};

TFileStatus FileFailure(std::string_view doing, const std::filesystem::path& file,
                        std::string_view why);
TFileStatus FileFailure(std::string_view doing, const std::filesystem::path& file, int error);

// The new contents a few pieces at a time; no pieces end them.
using TPieces = std::span<const std::span<const unsigned char>>;
using TNextPieces = std::function<TPieces()>;

// The new file of a save is named FILE + SavingMark + six letters or digits,
// next to FILE: from the moment it is complete until it is renamed over FILE
// where the filesystem has unnamed files (Linux's O_TMPFILE), for the whole
// save where it has not. So that a killed save leaves nothing behind for long,
// every save that succeeds removes the regular files so named next to FILE.
inline constexpr std::string_view SavingMark = ".saving-";

// Not QSaveFile: the core has no Qt, and QSaveFile (as of Qt 6.4) replaces the
// file and reports success even when the flush fails with EIO, does not flush
// the directory after the rename, and leaves the temporary file of a killed
// save behind for good.
//
// Puts the pieces in the place of `file` so that at every moment the file is its
// complete old or its complete new self: a temporary file next to it is
// written, flushed and renamed over it. A symbolic link is followed and the file
// it names is replaced. The new file gets the old one's mode, or that of a
// newly created file. On failure nothing is left behind. With `written`, the
// new file's status as it was put in place.
TFileStatus ReplaceFileAtomically(const std::filesystem::path& file, const TNextPieces& nextPieces,
                                  TFileWriter& writer = SystemFileWriter(),
                                  struct stat* written = nullptr);

struct TBackupResult {
    TFileStatus Status;
    std::filesystem::path Backup; // empty when there was no file to back up
};

// Keeps the bytes of `file` (links followed) under the first free name of
// FILE.bak, FILE.bak.1, FILE.bak.2, ... next to it, taken exclusively: an
// earlier backup is never overwritten. The backup is a hard link of the file,
// so it costs no time and no space and a kill cannot leave half of it; where
// the filesystem has no hard links, a copy is written under a saving name and
// renamed into place. No file, no backup.
TBackupResult BackUpFile(const std::filesystem::path& file,
                         TFileWriter& writer = SystemFileWriter());

// A write past the file-size limit (ulimit -f) then fails with EFBIG, and the
// save says so, instead of SIGXFSZ ending the program with the change lost.
void IgnoreFileSizeSignal();

} // namespace tessivar
