#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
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

// Puts the pieces in the place of `file` so that at every moment the file is its
// complete old or its complete new self: a temporary file next to it is
// written, flushed and renamed over it. A symbolic link is followed and the file
// it names is replaced. The new file gets the old one's mode, or that of a
// newly created file. On failure nothing is left behind.
TFileStatus ReplaceFileAtomically(const std::filesystem::path& file, const TNextPieces& nextPieces,
                                  TFileWriter& writer = SystemFileWriter());

struct TBackupResult {
    TFileStatus Status;
    std::filesystem::path Backup; // empty when there was no file to back up
};

// Copies the bytes of `file` (links followed) to FILE.bak next to it, or to
// FILE.bak.1, .bak.2, ... when that name is taken; an earlier backup is never
// overwritten. No file, no backup.
TBackupResult BackUpFile(const std::filesystem::path& file,
                         TFileWriter& writer = SystemFileWriter());

} // namespace tessivar
