#include "profile/ProfileFile.h"

#include "profile/AtomicFile.h"
#include "profile/FileDescriptor.h"
#include "profile/ProfileFormat.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// No write bit for anyone: read-only even for root, whose open() would not
// mind the bits.
bool IsReadOnly(const struct stat& info) {
    return (info.st_mode & 0222) == 0;
}

TParsedProfileFile MissingFile() {
    return {std::make_unique<TProfileCollection>(), {TLoadReport::TOutcome::Missing, 0}};
}

TParsedProfileFile ReadProfileFile(const fs::path& file) {
    // For reading and writing: a file that cannot be written is taken as missing.
    TFileDescriptor fd(::open(file.c_str(), O_RDWR | O_CLOEXEC));
    struct stat info {};
    if (!fd || ::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) || IsReadOnly(info)) {
        return MissingFile();
    }
    // One pass through a small buffer: the profiles are the only copy of the
    // file in memory, and reading stops where more bytes could change nothing.
    TProfileFileParser parser;
    unsigned char buffer[64 * 1024];
    bool readFailed = false;
    while (parser.WantsMore()) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            readFailed = got < 0;
            break;
        }
        parser.Feed({buffer, static_cast<std::size_t>(got)});
    }
    TParsedProfileFile parsed = parser.Finish();
    if (readFailed) {
        parsed.Report.Outcome = TLoadReport::TOutcome::Damaged;
    }
    return parsed;
}

// Why the file must not be replaced, before anything is written; empty when it may.
TFileStatus CheckReplaceable(const fs::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return errno == ENOENT ? TFileStatus{} : FileFailure("Cannot save", file, errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return FileFailure("Cannot save", file, EISDIR);
    }
    if (!S_ISREG(info.st_mode)) {
        return FileFailure("Cannot save", file, "it is not a regular file");
    }
    if (IsReadOnly(info)) {
        return FileFailure("Cannot save", file, "the file is read-only");
    }
    return {};
}

} // namespace

std::unique_ptr<TProfileCollection> LoadProfileFile(const fs::path& file, TLoadReport* report) {
    TParsedProfileFile parsed = ReadProfileFile(file);
    if (report != nullptr) {
        *report = parsed.Report;
    }
    return std::move(parsed.Profiles);
}

TSaveResult SaveProfileFile(const TProfileCollection& profiles, const fs::path& file,
                            const TSaveOptions& options) {
    TSaveResult result;
    if (TFileStatus replaceable = CheckReplaceable(file); !replaceable) {
        result.Reason = std::move(replaceable.Failure);
        return result;
    }
    if (options.BackUpExistingFirst) {
        TBackupResult backup = BackUpFile(file);
        if (!backup.Status) {
            result.Reason = std::move(backup.Status.Failure);
            return result;
        }
        result.Backup = std::move(backup.Backup);
    }
    TProfileFileEncoder encoder(profiles);
    TFileStatus replaced = ReplaceFileAtomically(file, [&encoder] { return encoder.Next(); });
    result.Saved = static_cast<bool>(replaced);
    result.Reason = std::move(replaced.Failure);
    return result;
}

} // namespace tessivar
