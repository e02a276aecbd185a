#include "profile/AtomicFile.h"

#include "profile/FileDescriptor.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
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

// As many links as the kernel follows in one path lookup.
constexpr int MaxLinkHops = 40;

struct TResolvedPath {
    fs::path Path;
    int Error = 0;
};

// The file a write to `file` lands in; it need not exist yet.
TResolvedPath ResolveLinks(fs::path file) {
    for (int hop = 0; hop < MaxLinkHops; ++hop) {
        struct stat info {};
        if (::lstat(file.c_str(), &info) != 0) {
            return {file, errno == ENOENT ? 0 : errno};
        }
        if (!S_ISLNK(info.st_mode)) {
            return {file};
        }
        char target[PATH_MAX];
        const ssize_t length = ::readlink(file.c_str(), target, sizeof target);
        if (length < 0) {
            return {file, errno};
        }
        if (static_cast<std::size_t>(length) == sizeof target) {
            return {file, ENAMETOOLONG};
        }
        const fs::path next(std::string(target, static_cast<std::size_t>(length)));
        file = next.is_absolute() ? next : file.parent_path() / next;
    }
    return {file, ELOOP};
}

fs::path DirectoryOf(const fs::path& file) {
    return file.has_parent_path() ? file.parent_path() : fs::path(".");
}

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
bool HasNoUnnamedFiles(int error) {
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

} // namespace

int TFileWriter::OpenUnnamed(int directory, mode_t mode) {
    return ::openat(directory, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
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
                                  TFileWriter& writer) {
    const TResolvedPath target = ResolveLinks(file);
    if (target.Error != 0) {
        return FileFailure("Cannot follow the link", file, target.Error);
    }
    struct stat old {};
    mode_t mode = 0;
    if (::stat(target.Path.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else if (errno == ENOENT) {
        mode = NewFileMode();
    } else {
        return FileFailure("Cannot check", target.Path, errno);
    }

    // Opened first, so that nothing short of a failing disk stops the save
    // once the new file has taken the old one's place.
    const fs::path directory = DirectoryOf(target.Path);
    TFileDescriptor directoryFd = OpenDirectory(directory);
    if (!directoryFd) {
        return FileFailure("Cannot open the directory", directory, errno);
    }
    // Unnamed until complete, so that a kill before leaves nothing behind;
    // linkat names it through /proc, so without /proc it is named from the start.
    TFileDescriptor fd(writer.OpenUnnamed(directoryFd.Get(), mode));
    if (!fd && !HasNoUnnamedFiles(errno)) {
        return FileFailure("Cannot create a temporary file for", target.Path, errno);
    }
    if (fd && !ProcShows(fd.Get())) {
        fd.Close();
    }
    std::optional<TCreatedFile> named;
    if (!fd) {
        std::string name = SavingTemplateOf(target.Path);
        fd = TFileDescriptor(::mkostemp(name.data(), O_CLOEXEC));
        if (!fd) {
            return FileFailure("Cannot create a temporary file for", target.Path, errno);
        }
        named.emplace(std::move(name));
    }
    const auto failure = [&](std::string_view doing, int error) {
        const std::string what = std::string(doing) + " the temporary file";
        return named ? FileFailure(what, named->Get(), error)
                     : FileFailure(what + " for", target.Path, error);
    };

    // The mode before the flush, which then covers it too.
    if (::fchmod(fd.Get(), mode) != 0) {
        return failure("Cannot set the mode of", errno);
    }
    for (TPieces pieces = nextPieces(); !pieces.empty(); pieces = nextPieces()) {
        if (const int error = WriteAll(fd.Get(), pieces, writer); error != 0) {
            return failure("Cannot write", error);
        }
    }
    if (writer.Sync(fd.Get()) != 0) {
        return failure("Cannot flush", errno);
    }
    if (!named) {
        if (const int error = LinkUnnamed(fd.Get(), target.Path, named); error != 0) {
            return failure("Cannot name", error);
        }
    }
    if (fd.Close() != 0) {
        return failure("Cannot close", errno);
    }
    if (::rename(named->Get().c_str(), target.Path.c_str()) != 0) {
        return FileFailure("Cannot rename " + named->Get().string() + " to", target.Path, errno);
    }
    named->Keep();
    RemoveLeftSavings(directoryFd.Get(), target.Path);
    if (writer.Sync(directoryFd.Get()) != 0) {
        return FileFailure("Cannot flush the directory", directory, errno);
    }
    return {};
}

TBackupResult BackUpFile(const fs::path& file, TFileWriter& writer) {
    const TResolvedPath source = ResolveLinks(file);
    if (source.Error != 0) {
        return {FileFailure("Cannot follow the link", file, source.Error), {}};
    }
    TFileDescriptor in(::open(source.Path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!in) {
        if (errno == ENOENT) {
            return {};
        }
        return {FileFailure("Cannot read", source.Path, errno), {}};
    }
    struct stat info {};
    if (::fstat(in.Get(), &info) != 0) {
        return {FileFailure("Cannot check", source.Path, errno), {}};
    }

    const fs::path directory = DirectoryOf(source.Path);
    TFileDescriptor directoryFd = OpenDirectory(directory);
    if (!directoryFd) {
        return {FileFailure("Cannot open the directory", directory, errno), {}};
    }
    // O_EXCL: an earlier backup is never overwritten, the next number is taken.
    fs::path name;
    TFileDescriptor out;
    for (int number = 0; !out; ++number) {
        name = source.Path;
        name += number == 0 ? ".bak" : ".bak." + std::to_string(number);
        out = TFileDescriptor(
            ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, info.st_mode & 0777));
        if (!out && errno != EEXIST) {
            return {FileFailure("Cannot create the backup", name, errno), {}};
        }
    }
    TCreatedFile backup(name);

    unsigned char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(in.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            return {FileFailure("Cannot read", source.Path, errno), {}};
        }
        if (got == 0) {
            break;
        }
        const std::span<const unsigned char> piece(buffer, static_cast<std::size_t>(got));
        if (const int error = WriteAll(out.Get(), {&piece, 1}, writer); error != 0) {
            return {FileFailure("Cannot write the backup", name, error), {}};
        }
    }
    if (TFileStatus closed = FlushAndClose(out, name, "the backup", writer); !closed) {
        return {std::move(closed), {}};
    }
    if (writer.Sync(directoryFd.Get()) != 0) {
        return {FileFailure("Cannot flush the directory", directory, errno), {}};
    }
    backup.Keep();
    return {{}, name};
}

} // namespace tessivar
