// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/files/FileStamp.h"
#include "core/files/SystemCalls.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <system_error>

namespace tessivar {

// Whether the file a save replaced is to be kept as a backup, given what it
// was when it went and the name it has for the moment.
using TKeepReplaced =
    std::function<bool(const std::filesystem::path& name, const struct stat& replaced)>;

struct TReplaceResult {
    TFileStatus Status;
    // The new file took the file's place (even when a later step failed).
    bool Placed = false;
    TFileStamp Written;           // the new file, as put in place
    std::filesystem::path Backup; // where the replaced file was kept, if it was
    struct stat Replaced {};      // what that file was
};

// Whose file a replace goes over: an output of the program (a PDF), which is
// refused any protected file (ProtectedFiles.h), or a protected file's own save.
enum class TReplacing { Output, ProtectedFile };

// Why an output may not replace the existing regular file `info` at `path`,
// open for reading at its start at `fd`; none when it may.
using TMayReplace = std::function<std::error_code(const std::filesystem::path& path, int fd,
                                                  const struct stat& info)>;

// Not QSaveFile: the core has no Qt, and QSaveFile (as of Qt 6.4) replaces the
// file and reports success even when the flush fails with EIO, does not flush
// the directory after the rename, and leaves the temporary file of a killed
// save behind for good.
//
// Puts new contents in the place of `file` so that at every moment the file is
// its complete old or its complete new self: a temporary file next to it is
// written, flushed and exchanged with it in one step (renameat2 with
// RENAME_EXCHANGE), so that whatever was there at that very moment comes out
// and is looked at: kept under the next free backup name when `keepReplaced`
// says so, else removed. Where the filesystem cannot exchange (FUSE), the old
// file is first linked to the next free backup name, so that whatever it holds
// when renamed over is looked at after, and kept or removed the same way; only
// where there are no hard links either does `keepReplaced` look at the file
// before it is renamed over, and a copy is kept. A symbolic link is followed and the file it names
// is replaced; an existing file that is not a regular one is never replaced. The new file gets the
// old one's mode, owner and group as far as this user may give them, or what creat() gives a new
// file. On failure the file is as it was and nothing is left behind.
//
// An output given `mayReplace` replaces only what it allows: the file there
// when the replace begins, and whatever else is there when the new file takes
// its place, which is put back where the filesystem can exchange.
//
// In steps, for a writer that hands over its bytes as it makes them: made,
// written to, committed. Abandoned before Commit, it leaves the file as it was.
class TAtomicReplace {
public:
    // Checks `file` and creates the temporary file; Status() says whether that went.
    explicit TAtomicReplace(std::filesystem::path file, TSystemCalls& calls = SystemCalls(),
                            TReplacing replacing = TReplacing::Output, TMayReplace mayReplace = {});
    ~TAtomicReplace();
    TAtomicReplace(const TAtomicReplace&) = delete;
    TAtomicReplace& operator=(const TAtomicReplace&) = delete;

    // The first refusal so far; after one, nothing more is done.
    const TFileStatus& Status() const { return Progress; }

    // Appends the pieces to the new file.
    const TFileStatus& Write(TPieces pieces);

    // Flushes the new file and puts it in the file's place.
    TReplaceResult Commit(const TKeepReplaced& keepReplaced = {});

private:
    struct TState;
    TSystemCalls& Calls;
    TFileStatus Progress;
    std::unique_ptr<TState> State;
};

// A whole replace, the new contents a piece at a time.
TReplaceResult ReplaceFileAtomically(const std::filesystem::path& file,
                                     const TNextPieces& nextPieces,
                                     TSystemCalls& calls = SystemCalls(),
                                     const TKeepReplaced& keepReplaced = {},
                                     TReplacing replacing = TReplacing::Output);

} // namespace tessivar
