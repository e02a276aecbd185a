// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "profile/AtomicFile.h"

#include "profile/FileDescriptor.h"
#include "profile/FileLinks.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

class TSystemFileWriter final : public TFileWriter {
public:
    ssize_t Write(int fd, const iovec* pieces, int count) override {
        return ::writev(fd, pieces, count);
    }
    int Sync(int fd) override { return ::fsync(fd); }
};

// What creat() would give: 0666 without the umask's bits. The umask can only
// be read by setting it; the program has one thread.
mode_t NewFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Removes a file this process created unless told to keep it.
class TCreatedFile {
public:
    explicit TCreatedFile(fs::path path) : Path(std::move(path)) {}
    TCreatedFile(const TCreatedFile&) = delete;
    TCreatedFile& operator=(const TCreatedFile&) = delete;
    ~TCreatedFile() {
        if (!Kept) {
            ::unlink(Path.c_str());
        }
    }
    const fs::path& Get() const { return Path; }
    void Keep() { Kept = true; }

private:
    fs::path Path;
    bool Kept = false;
};

// Six letters or digits, as mkstemp(3) puts in the place of its XXXXXX.
constexpr std::size_t SavingSuffixSize = 6;
constexpr std::string_view SuffixLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A taken name is drawn again, a few times before giving up.
constexpr int SavingNameDraws = 100;

bool IsSuffixLetter(char c) {
    return SuffixLetters.find(c) != std::string_view::npos;
}

bool IsSavingNameOf(std::string_view name, std::string_view fileName) {
    if (name.size() != fileName.size() + SavingMark.size() + SavingSuffixSize ||
        !name.starts_with(fileName) || !name.substr(fileName.size()).starts_with(SavingMark)) {
        return false;
    }
    return std::ranges::all_of(name.substr(name.size() - SavingSuffixSize), IsSuffixLetter);
}

// The saving name of `file` for mkstemp(3) to fill in.
std::string SavingTemplateOf(const fs::path& file) {
    return file.string() + std::string(SavingMark) + std::string(SavingSuffixSize, 'X');
}

fs::path RandomSavingNameOf(const fs::path& file) {
    // Distinct enough between processes; a clash only costs another draw.
    static std::mt19937 random(static_cast<std::mt19937::result_type>(
        ::getpid() ^ std::chrono::steady_clock::now().time_since_epoch().count()));
    std::uniform_int_distribution<std::size_t> letter(0, SuffixLetters.size() - 1);
    std::string name = file.filename().string() + std::string(SavingMark);
    for (std::size_t i = 0; i < SavingSuffixSize; ++i) {
        name += SuffixLetters[letter(random)];
    }
    return file.parent_path() / name;
}

// What linkat(2) can give a name to: the open file as /proc shows it.
std::string ProcPathOf(int fd) {
    return "/proc/self/fd/" + std::to_string(fd);
}

bool ProcShows(int fd) {
    struct stat opened {};
    struct stat shown {};
    return ::fstat(fd, &opened) == 0 && ::stat(ProcPathOf(fd).c_str(), &shown) == 0 &&
           opened.st_dev == shown.st_dev && opened.st_ino == shown.st_ino;
}

// The filesystem, or a kernel before 3.11, has no unnamed files.
bool MeansNoUnnamedFiles(int error) {
    return error == EOPNOTSUPP || error == EISDIR || error == EINVAL;
}

// Gives the complete unnamed file `fd` a free saving name of `file`; errno of
// the failed link, or 0.
int LinkUnnamed(int fd, const fs::path& file, std::optional<TCreatedFile>& named) {
    const std::string unnamed = ProcPathOf(fd);
    for (int draw = 0; draw < SavingNameDraws; ++draw) {
        fs::path name = RandomSavingNameOf(file);
        if (::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            named.emplace(std::move(name));
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// Saving names of `file` left by killed saves. Only regular files: a link or a
// directory so named is nothing a save made. A save of another process caught
// between its link and its rename loses its new file and says so.
void RemoveLeftSavings(int directoryFd, const fs::path& file) {
    const int listingFd = ::openat(directoryFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listingFd < 0) {
        return;
    }
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(::fdopendir(listingFd), &::closedir);
    if (!listing) {
        ::close(listingFd);
        return;
    }
    const std::string fileName = file.filename().string();
    while (const dirent* entry = ::readdir(listing.get())) {
        struct stat info {};
        if (IsSavingNameOf(entry->d_name, fileName) &&
            ::fstatat(directoryFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode)) {
            ::unlinkat(directoryFd, entry->d_name, 0);
        }
    }
}

// errno of the failed call, or 0. Carries on after a short write.
int WriteBatch(int fd, std::span<iovec> batch, TFileWriter& writer) {
    for (;;) {
        while (!batch.empty() && batch.front().iov_len == 0) {
            batch = batch.subspan(1);
        }
        if (batch.empty()) {
            return 0;
        }
        const ssize_t written = writer.Write(fd, batch.data(), static_cast<int>(batch.size()));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written < 0) {
            return errno;
        }
        if (written == 0) {
            return EIO;
        }
        auto done = static_cast<std::size_t>(written);
        for (; done >= batch.front().iov_len; batch = batch.subspan(1)) {
            done -= batch.front().iov_len;
            if (batch.size() == 1) {
                return 0;
            }
        }
        batch.front().iov_base = static_cast<char*>(batch.front().iov_base) + done;
        batch.front().iov_len -= done;
    }
}

// errno of the failed call, or 0.
int WriteAll(int fd, TPieces pieces, TFileWriter& writer) {
    iovec batch[IOV_MAX];
    while (!pieces.empty()) {
        std::size_t count = 0;
        for (; count < std::size(batch) && count < pieces.size(); ++count) {
            // writev only reads what the pieces point to.
            batch[count] = {const_cast<unsigned char*>(pieces[count].data()), pieces[count].size()};
        }
        pieces = pieces.subspan(count);
        if (const int error = WriteBatch(fd, {batch, count}, writer); error != 0) {
            return error;
        }
    }
    return 0;
}

TFileDescriptor OpenDirectory(const fs::path& directory) {
    return TFileDescriptor(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Flushes and closes `fd`, which is `file`, described as `what`.
TFileStatus FlushAndClose(TFileDescriptor& fd, const fs::path& file, std::string_view what,
                          TFileWriter& writer) {
    if (writer.Sync(fd.Get()) != 0) {
        return FileFailure("Cannot flush " + std::string(what), file, errno);
    }
    if (fd.Close() != 0) {
        return FileFailure("Cannot close " + std::string(what), file, errno);
    }
    return {};
}

TFileStatus FlushDirectory(const TFileDescriptor& directoryFd, const fs::path& directory,
                           TFileWriter& writer) {
    if (writer.Sync(directoryFd.Get()) != 0) {
        return FileFailure("Cannot flush the directory", directory, errno);
    }
    return {};
}

// The mode the new file gets: the old one's, or that of a newly created file.
TFileStatus ModeForReplacing(const fs::path& target, mode_t& mode) {
    struct stat old {};
    if (::stat(target.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else if (errno == ENOENT) {
        mode = NewFileMode();
    } else {
        return FileFailure("Cannot check", target, errno);
    }
    return {};
}

// The new file of a save while it is written: unnamed, or where that cannot
// be, under a saving name that goes again unless the save succeeds.
struct TTemporaryFile {
    TFileDescriptor Fd;
    std::optional<TCreatedFile> Named;

    TFileStatus Failure(std::string_view doing, const fs::path& target, int error) const {
        const std::string what = std::string(doing) + " the temporary file";
        return Named ? FileFailure(what, Named->Get(), error)
                     : FileFailure(what + " for", target, error);
    }
};

// Unnamed until complete, so that a kill before leaves nothing behind; linkat
// names it through /proc, so without /proc it is named from the start.
TFileStatus CreateTemporaryFile(const TFileDescriptor& directoryFd, const fs::path& target,
                                mode_t mode, TFileWriter& writer, TTemporaryFile& temporary) {
    temporary.Fd = TFileDescriptor(writer.OpenUnnamed(directoryFd.Get(), mode));
    if (!temporary.Fd && !MeansNoUnnamedFiles(errno)) {
        return FileFailure("Cannot create a temporary file for", target, errno);
    }
    if (temporary.Fd && !ProcShows(temporary.Fd.Get())) {
        temporary.Fd.Close();
    }
    if (!temporary.Fd) {
        std::string name = SavingTemplateOf(target);
        temporary.Fd = TFileDescriptor(::mkostemp(name.data(), O_CLOEXEC));
        if (!temporary.Fd) {
            return FileFailure("Cannot create a temporary file for", target, errno);
        }
        temporary.Named.emplace(std::move(name));
    }
    return {};
}

// Writes and flushes the whole new file; the mode goes first, so the flush
// covers it too.
TFileStatus WriteTemporaryFile(TTemporaryFile& temporary, const fs::path& target, mode_t mode,
                               const TNextPieces& nextPieces, TFileWriter& writer) {
    if (::fchmod(temporary.Fd.Get(), mode) != 0) {
        return temporary.Failure("Cannot set the mode of", target, errno);
    }
    for (TPieces pieces = nextPieces(); !pieces.empty(); pieces = nextPieces()) {
        if (const int error = WriteAll(temporary.Fd.Get(), pieces, writer); error != 0) {
            return temporary.Failure("Cannot write", target, error);
        }
    }
    if (writer.Sync(temporary.Fd.Get()) != 0) {
        return temporary.Failure("Cannot flush", target, errno);
    }
    return {};
}

// Gives the complete file its saving name, if it has none yet, and closes it.
TFileStatus NameAndClose(TTemporaryFile& temporary, const fs::path& target) {
    if (!temporary.Named) {
        if (const int error = LinkUnnamed(temporary.Fd.Get(), target, temporary.Named);
            error != 0) {
            return temporary.Failure("Cannot name", target, error);
        }
    }
    if (temporary.Fd.Close() != 0) {
        return temporary.Failure("Cannot close", target, errno);
    }
    return {};
}

// From here on the new file is the file.
TFileStatus RenameOver(TTemporaryFile& temporary, const fs::path& target) {
    const fs::path& name = temporary.Named->Get();
    if (::rename(name.c_str(), target.c_str()) != 0) {
        return FileFailure("Cannot rename " + name.string() + " to", target, errno);
    }
    temporary.Named->Keep();
    return {};
}

// The one rule for backup names: FILE.bak, then FILE.bak.1, FILE.bak.2, ...
fs::path BackupName(const fs::path& file, int number) {
    fs::path name = file;
    name += number == 0 ? ".bak" : ".bak." + std::to_string(number);
    return name;
}

struct TPlacedBackup {
    fs::path Name;
    int Error = 0; // 0 when the backup is there
};

// Calls `place` with one backup name after the other, each taken only if
// free, until it gives anything but EEXIST.
TPlacedBackup PlaceUnderFreeBackupName(const fs::path& file,
                                       const std::function<int(const fs::path&)>& place) {
    for (int number = 0;; ++number) {
        fs::path name = BackupName(file, number);
        if (const int error = place(name); error != EEXIST) {
            return {std::move(name), error};
        }
    }
}

// The filesystem has no hard links, or none for this file.
bool MeansNoHardLinks(int error) {
    return error == EPERM || error == EOPNOTSUPP || error == EXDEV || error == EMLINK ||
           error == ENOSYS;
}

// As renameat2(RENAME_NOREPLACE): 0 or errno. Where the filesystem cannot
// promise that, a name found free is taken; only another backup being made at
// that very moment could take it between the look and the rename.
int RenameIfFree(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    struct stat taken {};
    if (::lstat(to.c_str(), &taken) == 0) {
        return EEXIST;
    }
    if (errno != ENOENT) {
        return errno;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// errno of the failed call, or 0.
int CopyBytes(int from, int to, TFileWriter& writer, bool& readFailed) {
    unsigned char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(from, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            readFailed = got < 0;
            return got < 0 ? errno : 0;
        }
        const std::span<const unsigned char> piece(buffer, static_cast<std::size_t>(got));
        if (const int error = WriteAll(to, {&piece, 1}, writer); error != 0) {
            return error;
        }
    }
}

// Where there are no hard links: the bytes go to a saving name first, which
// the next save removes should this be killed, and only a complete copy takes
// a backup name.
TBackupResult CopyIntoBackup(const fs::path& source, TFileWriter& writer) {
    TFileDescriptor in(::open(source.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in) {
        return {FileFailure("Cannot read", source, errno), {}};
    }
    struct stat info {};
    if (::fstat(in.Get(), &info) != 0) {
        return {FileFailure("Cannot check", source, errno), {}};
    }
    std::string name = SavingTemplateOf(source);
    TFileDescriptor out(::mkostemp(name.data(), O_CLOEXEC));
    if (!out) {
        return {FileFailure("Cannot create the backup copy of", source, errno), {}};
    }
    TCreatedFile copy(name);
    if (::fchmod(out.Get(), info.st_mode & 0777) != 0) {
        return {FileFailure("Cannot set the mode of the backup copy", copy.Get(), errno), {}};
    }
    bool readFailed = false;
    if (const int error = CopyBytes(in.Get(), out.Get(), writer, readFailed); error != 0) {
        return {readFailed ? FileFailure("Cannot read", source, error)
                           : FileFailure("Cannot write the backup copy", copy.Get(), error),
                {}};
    }
    if (TFileStatus closed = FlushAndClose(out, copy.Get(), "the backup copy", writer); !closed) {
        return {std::move(closed), {}};
    }
    TPlacedBackup placed = PlaceUnderFreeBackupName(
        source, [&copy](const fs::path& backup) { return RenameIfFree(copy.Get(), backup); });
    if (placed.Error != 0) {
        return {
            FileFailure("Cannot rename " + copy.Get().string() + " to", placed.Name, placed.Error),
            {}};
    }
    copy.Keep();
    return {{}, std::move(placed.Name)};
}

// The backup as a second name of the file itself. Neither a failure nor a
// backup: the filesystem has no hard links.
TBackupResult LinkIntoBackup(const fs::path& source, TFileWriter& writer) {
    TPlacedBackup placed = PlaceUnderFreeBackupName(source, [&](const fs::path& backup) {
        return writer.Link(source.c_str(), backup.c_str()) == 0 ? 0 : errno;
    });
    if (placed.Error == 0) {
        return {{}, std::move(placed.Name)};
    }
    if (MeansNoHardLinks(placed.Error)) {
        return {};
    }
    return {FileFailure("Cannot create the backup", placed.Name, placed.Error), {}};
}

} // namespace

int TFileWriter::OpenUnnamed(int directory, mode_t mode) {
    return ::openat(directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
}

int TFileWriter::Link(const char* existing, const char* name) {
    return ::link(existing, name);
}

TFileWriter& SystemFileWriter() {
    static TSystemFileWriter writer;
    return writer;
}

TFileStatus FileFailure(std::string_view doing, const fs::path& file, std::string_view why) {
    std::string text(doing);
    text += ' ';
    text += file.string();
    text += ": ";
    text += why;
    return {std::move(text)};
}

TFileStatus FileFailure(std::string_view doing, const fs::path& file, int error) {
    return FileFailure(doing, file, std::generic_category().message(error));
}

TFileStatus ReplaceFileAtomically(const fs::path& file, const TNextPieces& nextPieces,
                                  TFileWriter& writer, struct stat* written) {
    const TResolvedPath target = ResolveLinks(file);
    if (target.Error != 0) {
        return FileFailure("Cannot follow the link", file, target.Error);
    }
    mode_t mode = 0;
    if (TFileStatus status = ModeForReplacing(target.Path, mode); !status) {
        return status;
    }
    // Opened first, so that nothing short of a failing disk stops the save
    // once the new file has taken the old one's place.
    const fs::path directory = DirectoryOf(target.Path);
    const TFileDescriptor directoryFd = OpenDirectory(directory);
    if (!directoryFd) {
        return FileFailure("Cannot open the directory", directory, errno);
    }
    TTemporaryFile temporary;
    TFileStatus status = CreateTemporaryFile(directoryFd, target.Path, mode, writer, temporary);
    if (status) {
        status = WriteTemporaryFile(temporary, target.Path, mode, nextPieces, writer);
    }
    // Naming and renaming keep the inode and the modification time.
    if (status && written != nullptr && ::fstat(temporary.Fd.Get(), written) != 0) {
        status = temporary.Failure("Cannot check", target.Path, errno);
    }
    if (status) {
        status = NameAndClose(temporary, target.Path);
    }
    if (status) {
        status = RenameOver(temporary, target.Path);
    }
    if (!status) {
        return status;
    }
    RemoveLeftSavings(directoryFd.Get(), target.Path);
    return FlushDirectory(directoryFd, directory, writer);
}

TBackupResult BackUpFile(const fs::path& file, TFileWriter& writer) {
    const TResolvedPath source = ResolveLinks(file);
    if (source.Error != 0) {
        return {FileFailure("Cannot follow the link", file, source.Error), {}};
    }
    struct stat info {};
    if (::lstat(source.Path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return {};
        }
        return {FileFailure("Cannot check", source.Path, errno), {}};
    }
    if (!S_ISREG(info.st_mode)) {
        return {FileFailure("Cannot back up", source.Path, "it is not a regular file"), {}};
    }
    const fs::path directory = DirectoryOf(source.Path);
    const TFileDescriptor directoryFd = OpenDirectory(directory);
    if (!directoryFd) {
        return {FileFailure("Cannot open the directory", directory, errno), {}};
    }
    TBackupResult backup = LinkIntoBackup(source.Path, writer);
    if (backup.Status && backup.Backup.empty()) {
        backup = CopyIntoBackup(source.Path, writer);
    }
    if (!backup.Status) {
        return backup;
    }
    // A backup that might not outlast a crash is no backup to count on.
    if (TFileStatus flushed = FlushDirectory(directoryFd, directory, writer); !flushed) {
        ::unlink(backup.Backup.c_str());
        return {std::move(flushed), {}};
    }
    return backup;
}

void IgnoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace tessivar
