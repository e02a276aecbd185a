// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/WholeFile.h"

#include "core/files/FileLinks.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tessivar {

// Opens the file through its links, reads it piece by piece to its end, and returns the bytes with
// a stamp. Each failure returns at once with a Status that names the step it stopped at.
TWholeFile ReadWholeFile(const std::filesystem::path& file, std::size_t limit) {
    TWholeFile whole;
    TCheckedOpen opened = OpenResolved(file, O_RDONLY, [](const struct stat& info) {
        return S_ISREG(info.st_mode)
                   ? std::error_code()
                   : (S_ISDIR(info.st_mode) ? SystemError(EISDIR)
                                            : ProblemError(TFileProblem::NotRegularFile));
    });
    const TResolvedPath& target = opened.Target;
    // Tested before the other errors, so that the failure names the link itself and Missing stays
    // false.
    if (target.Untrusted) {
        whole.Status = Failed(TFileOperation::FollowLink, target.Path, LinkError(target));
        return whole;
    }
    if (target.Error != 0 || !target.Exists) {
        // Error is 0 here only when nothing exists at the target. An error such as EACCES leaves
        // Missing false: the file may be there.
        whole.Missing = target.Error == 0 || target.Error == ENOENT || target.Error == ENOTDIR;
        whole.Status =
            Failed(TFileOperation::Check, file, target.Error != 0 ? target.Error : ENOENT);
        return whole;
    }
    if (opened.Refused) {
        whole.Status = Failed(TFileOperation::Check, file, opened.Refused);
        return whole;
    }
    if (!opened.Fd) {
        whole.Status = Failed(TFileOperation::Open, file, opened.OpenError);
        return whole;
    }
    if (static_cast<std::uint64_t>(target.Info.st_size) > limit) {
        whole.TooLarge = true;
        whole.Status = Failed(TFileOperation::Read, file, EFBIG);
        return whole;
    }
    char buffer[64 * 1024];
    while (true) {
        const ssize_t got = ::read(opened.Fd.Get(), buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            whole.Status = Failed(TFileOperation::Read, file, errno);
            return whole;
        }
        if (got == 0) {
            break;
        }
        // The file can grow after its size was checked, so the sum is tested before each append:
        // with a limit of 100000 and 65536 bytes held, 34464 more fit and 34465 do not.
        if (whole.Bytes.size() + static_cast<std::size_t>(got) > limit) {
            whole.TooLarge = true;
            whole.Status = Failed(TFileOperation::Read, file, EFBIG);
            return whole;
        }
        whole.Bytes.append(buffer, static_cast<std::size_t>(got));
    }
    // Goes by the open descriptor, since another file may have taken the name meanwhile.
    whole.Stamp = StampOfOpenFile(opened.Fd.Get(), target.Info);
    return whole;
}

} // namespace tessivar
