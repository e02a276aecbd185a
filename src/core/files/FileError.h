// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Failure.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace tessivar {

// What the program was doing to a file when the system refused. The words for
// each are the UI's (gui/text/FileErrorText); the core only says which it was.
enum class TFileOperation {
    Save,             // the profile file as a whole: saving was refused before it began
    Write,            // an output (a PDF): refused before anything was written
    Open,             // open(2) of the file itself
    Check,            // stat(2) or fstat(2)
    Read,             // read(2)
    FollowLink,       // resolving the symbolic links of the path
    OpenDirectory,    // the directory that holds the file
    CreateTemporary,  // the new file of a save
    SetTemporaryMode, // fchmod(2) or fchown(2) of the new file
    WriteTemporary,   // write(2) of the new file
    FlushTemporary,   // fsync(2) of the new file
    NameTemporary,    // linkat(2) of an unnamed new file
    CloseTemporary,   // close(2) of the new file
    Replace,          // rename(2) or renameat2(2) of the new file over the file
    WriteDirectory,   // the directory that holds the file takes no new files from this user
    FlushDirectory,   // fsync(2) of the directory after a rename
    CreateBackup,     // the backup's name, or its copy
    SetBackupMode,    // fchmod(2) of the backup's copy
    WriteBackup,      // write(2) of the backup's copy
    FlushBackup,      // fsync(2) of the backup's copy
    CloseBackup,      // close(2) of the backup's copy
    RenameBackup,     // rename(2) of the backup's copy, or of the replaced file, to its free name
    Lock,             // taking the lock that keeps the file to one process
};

// A refusal: what was done, to which file, and the system's reason. Path is
// the file the call was about (the temporary file, the backup, the directory).
// Tests compare Operation and Code; only the UI turns one into words.
struct TFileError {
    TFileOperation Operation = TFileOperation::Save;
    std::filesystem::path Path;
    std::error_code Code;

    bool operator==(const TFileError&) const = default;
};

// Refusals of the program's own, where no call failed.
enum class TFileProblem {
    ReadOnlyFile = 1, // no write bit for anyone
    NotRegularFile,   // a pipe, a device, a socket
    UntrustedLink,    // a link another user put where this user's file goes
    ProtectedFile,    // the profile file this process has open, by any of its names
    LockHeld,         // another process holds the lock that keeps the file to one writer
    NotPdf,           // a PDF was to replace a file that is not one
    ProgramFile,      // a PDF was to replace one of the program's own files
    NotFollowedLink,  // a symbolic link where a file goes that is never written through one
};

const std::error_category& FileProblemCategory();

inline std::error_code ProblemError(TFileProblem problem) {
    return {static_cast<int>(problem), FileProblemCategory()};
}

// A step of the file layer: fine, or the refusal that ended it.
struct TFileStatus {
    TFileError Failure;

    explicit operator bool() const { return !Failure.Code; }
};

inline TFileStatus Failed(TFileOperation operation, std::filesystem::path path,
                          std::error_code code) {
    return {{operation, std::move(path), code}};
}

inline TFileStatus Failed(TFileOperation operation, std::filesystem::path path, int error) {
    return Failed(operation, std::move(path), SystemError(error));
}

} // namespace tessivar
