// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/PdfTarget.h"

#include "core/files/FileBackup.h"
#include "core/files/FileError.h"
#include "core/instance/ProfileFileLock.h"
#include "core/profile/ProfileFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <string>
#include <string_view>
#include <unistd.h>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view PdfSignature = "%PDF-";

// The program's own files, by the name they have in their folder, and their
// backups (TESSIVAR.DB.bak, TESSIVAR.DB.bak.1). Folders that may be shared
// with other systems need not keep the case.
constexpr std::string_view OwnFileNames[] = {ProfileFileName, FolderLockName, "TESSIVAR.HOMES"};
// Folders whose every file is the program's own.
constexpr std::string_view OwnFolderNames[] = {"TESSIVAR.PLANS"};

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::toupper(static_cast<unsigned char>(x)) ==
                      std::toupper(static_cast<unsigned char>(y));
           });
}

bool IsOwnName(std::string_view name) {
    return std::any_of(std::begin(OwnFileNames), std::end(OwnFileNames), [name](auto own) {
        return SameLetters(name, own) ||
               SameLetters(name.substr(0, own.size() + BackupSuffix.size()),
                           std::string(own) + std::string(BackupSuffix));
    });
}

bool IsInOwnFolder(const fs::path& path) {
    const std::string folder = path.parent_path().filename().string();
    return std::any_of(std::begin(OwnFolderNames), std::end(OwnFolderNames),
                       [&folder](auto own) { return SameLetters(folder, own); });
}

// Whether the file begins as a PDF does; errno when it cannot be read.
int StartsAsPdf(int fd, bool& isPdf) {
    char start[PdfSignature.size()];
    std::size_t got = 0;
    while (got < sizeof start) {
        const ssize_t read = ::pread(fd, start + got, sizeof start - got, static_cast<off_t>(got));
        if (read < 0 && errno == EINTR) {
            continue;
        }
        if (read < 0) {
            return errno;
        }
        if (read == 0) {
            break;
        }
        got += static_cast<std::size_t>(read);
    }
    isPdf = std::string_view(start, got) == PdfSignature;
    return 0;
}

} // namespace

std::error_code WhyNoPdfReplaces(const fs::path& path, int fd, const struct stat& info) {
    if (IsOwnName(path.filename().string()) || IsInOwnFolder(path)) {
        return ProblemError(TFileProblem::ProgramFile);
    }
    if (info.st_size == 0) {
        // An empty file with a second name may be any file's other name.
        return info.st_nlink <= 1 ? std::error_code() : ProblemError(TFileProblem::NotPdf);
    }
    bool isPdf = false;
    if (const int error = StartsAsPdf(fd, isPdf)) {
        return SystemError(error);
    }
    return isPdf ? std::error_code() : ProblemError(TFileProblem::NotPdf);
}

} // namespace tessivar
