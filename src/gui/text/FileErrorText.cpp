// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/text/FileErrorText.h"

#include "core/common/Phrase.h"
#include "core/files/HeldFolder.h"
#include "gui/text/Translated.h"

#include <QFile>
#include <filesystem>
#include <string_view>

namespace tessivar {
namespace {

using enum TFileOperation;

// Each sentence names the file by its full path (%1) and says why (%2): the
// system's own words or one of the short reasons below.
struct TOperationWords {
    // The key SentenceOf compares; the first row that has it gives the sentence.
    TFileOperation Operation;
    TSourceText Sentence;
};

// The order of rows is free, since no operation stands twice. Each sentence needs both %1 and %2,
// because FileErrorText fills the two together.
constexpr TOperationWords OperationWords[] = {
    //: %1 is a file's full path, %2 why it failed, as "the file is read-only"; so in each below
    {Save, TESSIVAR_TEXT("FileError", "Cannot save %1: %2")},
    {Write, TESSIVAR_TEXT("FileError", "Cannot write %1: %2")},
    {Open, TESSIVAR_TEXT("FileError", "Cannot open %1: %2")},
    {Check, TESSIVAR_TEXT("FileError", "Cannot check %1: %2")},
    {Read, TESSIVAR_TEXT("FileError", "Cannot read %1: %2")},
    {FollowLink, TESSIVAR_TEXT("FileError", "Cannot follow the link %1: %2")},
    {OpenDirectory, TESSIVAR_TEXT("FileError", "Cannot open the directory %1: %2")},
    {CreateTemporary, TESSIVAR_TEXT("FileError", "Cannot create a temporary file for %1: %2")},
    {SetTemporaryMode,
     TESSIVAR_TEXT("FileError", "Cannot set the mode of the temporary file for %1: %2")},
    {WriteTemporary, TESSIVAR_TEXT("FileError", "Cannot write the temporary file for %1: %2")},
    {FlushTemporary, TESSIVAR_TEXT("FileError", "Cannot flush the temporary file for %1: %2")},
    {NameTemporary, TESSIVAR_TEXT("FileError", "Cannot name the temporary file for %1: %2")},
    {CloseTemporary, TESSIVAR_TEXT("FileError", "Cannot close the temporary file for %1: %2")},
    {Replace, TESSIVAR_TEXT("FileError", "Cannot rename the temporary file to %1: %2")},
    {WriteDirectory, TESSIVAR_TEXT("FileError", "Cannot create files in %1: %2")},
    {FlushDirectory, TESSIVAR_TEXT("FileError", "Cannot flush the directory %1: %2")},
    {CreateBackup, TESSIVAR_TEXT("FileError", "Cannot create the backup copy of %1: %2")},
    {SetBackupMode, TESSIVAR_TEXT("FileError", "Cannot set the mode of the backup copy of %1: %2")},
    {WriteBackup, TESSIVAR_TEXT("FileError", "Cannot write the backup copy of %1: %2")},
    {FlushBackup, TESSIVAR_TEXT("FileError", "Cannot flush the backup copy of %1: %2")},
    {CloseBackup, TESSIVAR_TEXT("FileError", "Cannot close the backup copy of %1: %2")},
    {RenameBackup, TESSIVAR_TEXT("FileError", "Cannot create the backup %1: %2")},
    {Lock, TESSIVAR_TEXT("FileError", "Cannot lock %1: %2")},
};

// Any other operation.
constexpr TSourceText UseWords = TESSIVAR_TEXT("FileError", "Cannot use %1: %2");

struct TProblemWords {
    TFileProblem Problem;
    TSourceText Why;
};

// A problem without a row here is no error: FileProblemText then falls back on the code's own
// message.
constexpr TProblemWords ProblemWords[] = {
    //: Why a file cannot be used, after "Cannot save FILE: "; so in each below
    {TFileProblem::ReadOnlyFile, TESSIVAR_TEXT("FileError", "the file is read-only")},
    {TFileProblem::NotRegularFile, TESSIVAR_TEXT("FileError", "it is not a regular file")},
    {TFileProblem::UntrustedLink,
     TESSIVAR_TEXT("FileError", "it is a link that another user made")},
    {TFileProblem::ProtectedFile, TESSIVAR_TEXT("FileError", "it is the profile file itself")},
    {TFileProblem::LockHeld, TESSIVAR_TEXT("FileError", "another window holds it")},
    {TFileProblem::NotPdf,
     TESSIVAR_TEXT("FileError", "it is not a PDF, and a PDF replaces only a PDF")},
    {TFileProblem::ProgramFile, TESSIVAR_TEXT("FileError", "it is one of the program's own files")},
    {TFileProblem::NotFollowedLink,
     TESSIVAR_TEXT("FileError", "it is a symbolic link, which is not followed here")},
};

//: %1 is the full path of a link on the way to the file
constexpr TSourceText LinkOnTheWayWords =
    TESSIVAR_TEXT("FileError", "it leads through %1, a link that another user made");

// Gives the untranslated sentence; FileErrorText translates it at each call, so the words follow
// the translation in use at that time.
TSourceText SentenceOf(TFileOperation operation) {
    for (const TOperationWords& words : OperationWords) {
        if (words.Operation == operation) {
            return words.Sentence;
        }
    }
    return UseWords;
}

} // namespace

QString FileProblemText(std::error_code code) {
    // An error number means something only within its category. Without this test a system error
    // whose number equals that of a TFileProblem would be told in that problem's words.
    if (code.category() == FileProblemCategory()) {
        for (const TProblemWords& words : ProblemWords) {
            if (static_cast<int>(words.Problem) == code.value()) {
                return Translated(words.Why);
            }
        }
    }
    // Reached by system errors, such as "Permission denied", and by a problem of our own that has
    // no row in the table.
    return QString::fromStdString(code.message());
}

QString FileReasonText(const TFileError& reason, const std::filesystem::path& file) {
    // The paths are compared as written, without a look at the disk, so two spellings of one file
    // count as different. For the file /home/ann/out/a.pdf refused over the link /home/ann/out,
    // the answer names /home/ann/out; where the link is the file itself, the sentence around this
    // reason already names it.
    if (reason.Code == ProblemError(TFileProblem::UntrustedLink) && reason.Path != file) {
        return Translated(LinkOnTheWayWords).arg(FullPathText(reason.Path));
    }
    return FileProblemText(reason.Code);
}

QString FullPathText(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::filesystem::path shown = PathShown(path);
    // The overload with an error code reports a failure, such as a current folder that no longer
    // exists, instead of throwing. Normalising works on the text alone: "/home/ann/x/../b" becomes
    // "/home/ann/b" even where x is a link to elsewhere, so the result is for showing and not for
    // opening.
    std::filesystem::path full = std::filesystem::absolute(shown, ignored).lexically_normal();
    if (ignored) {
        // Despite its name the code is looked at here: without a full path, the path is told as it
        // stands, relative or not.
        full = shown;
    }
    // "/home/ann/." ends as "/home/ann/"; the folder is "/home/ann".
    if (!full.has_filename() && full.has_relative_path()) {
        // The root "/" has no file name either, but no relative part, so the condition leaves it
        // whole.
        full = full.parent_path();
    }
    // Takes the path's bytes in the encoding Qt uses for file names, the counterpart of
    // QFile::encodeName.
    return QFile::decodeName(full.c_str());
}

QString FileErrorText(const TFileError& error) {
    // Both values go into one arg call. With two calls in a row, a path that holds "%2" would have
    // the reason put into its middle.
    return Translated(SentenceOf(error.Operation))
        .arg(FullPathText(error.Path), FileProblemText(error.Code));
}

} // namespace tessivar
