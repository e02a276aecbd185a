// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/text/FileErrorText.h"

#include "core/files/HeldFolder.h"
#include "gui/text/Translations.h"

#include <QFile>
#include <QtGlobal>
#include <filesystem>
#include <string_view>

namespace tessivar {
namespace {

using enum TFileOperation;

struct TOperationWords {
    TFileOperation Operation;
    const char* Doing; // followed by the path
};

constexpr TOperationWords OperationWords[] = {
    {Save, "Cannot save"},
    {Write, "Cannot write"},
    {Open, "Cannot open"},
    {Check, "Cannot check"},
    {Read, "Cannot read"},
    {FollowLink, "Cannot follow the link"},
    {OpenDirectory, "Cannot open the directory"},
    {CreateTemporary, "Cannot create a temporary file for"},
    {SetTemporaryMode, "Cannot set the mode of the temporary file for"},
    {WriteTemporary, "Cannot write the temporary file for"},
    {FlushTemporary, "Cannot flush the temporary file for"},
    {NameTemporary, "Cannot name the temporary file for"},
    {CloseTemporary, "Cannot close the temporary file for"},
    {Replace, "Cannot rename the temporary file to"},
    {WriteDirectory, "Cannot create files in"},
    {FlushDirectory, "Cannot flush the directory"},
    {CreateBackup, "Cannot create the backup copy of"},
    {SetBackupMode, "Cannot set the mode of the backup copy of"},
    {WriteBackup, "Cannot write the backup copy of"},
    {FlushBackup, "Cannot flush the backup copy of"},
    {CloseBackup, "Cannot close the backup copy of"},
    {RenameBackup, "Cannot create the backup"},
    {Lock, "Cannot lock"},
};

struct TProblemWords {
    TFileProblem Problem;
    const char* Why;
};

constexpr TProblemWords ProblemWords[] = {
    {TFileProblem::ReadOnlyFile, "the file is read-only"},
    {TFileProblem::NotRegularFile, "it is not a regular file"},
    {TFileProblem::UntrustedLink, "it is a link that another user made"},
    {TFileProblem::ProtectedFile, "it is the profile file itself"},
    {TFileProblem::LockHeld, "another window holds it"},
    {TFileProblem::NotPdf,
     QT_TRANSLATE_NOOP("FileErrorText", "it is not a PDF, and a PDF replaces only a PDF")},
    {TFileProblem::ProgramFile,
     QT_TRANSLATE_NOOP("FileErrorText", "it is one of the program's own files")},
};

// Followed by nothing; %1 is the link's full path.
constexpr const char* LinkOnTheWayWords = "it leads through %1, a link that another user made";

const char* DoingOf(TFileOperation operation) {
    for (const TOperationWords& words : OperationWords) {
        if (words.Operation == operation) {
            return words.Doing;
        }
    }
    return "Cannot use";
}

} // namespace

QString FileProblemText(std::error_code code) {
    if (code.category() == FileProblemCategory()) {
        for (const TProblemWords& words : ProblemWords) {
            if (static_cast<int>(words.Problem) == code.value()) {
                return TranslatedText("FileErrorText", words.Why);
            }
        }
    }
    return QString::fromStdString(code.message());
}

QString FileReasonText(const TFileError& reason, const std::filesystem::path& file) {
    if (reason.Code == ProblemError(TFileProblem::UntrustedLink) && reason.Path != file) {
        return QString::fromLatin1(LinkOnTheWayWords).arg(FullPathText(reason.Path));
    }
    return FileProblemText(reason.Code);
}

QString FullPathText(const std::filesystem::path& path) {
    std::error_code ignored;
    const std::filesystem::path shown = PathShown(path);
    std::filesystem::path full = std::filesystem::absolute(shown, ignored).lexically_normal();
    if (ignored) {
        full = shown;
    }
    // "/home/ann/." ends as "/home/ann/"; the folder is "/home/ann".
    if (!full.has_filename() && full.has_relative_path()) {
        full = full.parent_path();
    }
    return QFile::decodeName(full.c_str());
}

QString FileErrorText(const TFileError& error) {
    return QStringLiteral("%1 %2: %3")
        .arg(QString::fromLatin1(DoingOf(error.Operation)), FullPathText(error.Path),
             FileProblemText(error.Code));
}

} // namespace tessivar
