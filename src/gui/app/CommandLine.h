// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"
#include "gui/app/CommandLineExport.h"

#include <QStringList>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace tessivar {

// The command's name, which starts every line it writes to standard error.
inline constexpr const char* ProgramCommand = "tessivar";

inline constexpr int ExitCannotStart = 1; // no display, no data folder
inline constexpr int ExitUsage = 2;       // an option or argument refused

// What the command line asks for: start on the TESSIVAR.DB of Folder (empty:
// the current folder), or end at once with ExitStatus after showing Message
// (the help or the version on standard output; a refusal, one line, on
// standard error).
struct TStartChoice {
    std::filesystem::path Folder{};
    std::optional<int> ExitStatus{};
    std::string Message{};
    bool ToStandardOutput = false;
    // --solar-year or --calendar-year: how the house reading counts years in
    // this run, whatever the setting says.
    std::optional<bool> FromStartOfSpring{};
    // --list: no window, the profiles' list texts on standard output instead.
    bool List = false;
    // Set by --export-pdf: no window, the readings written to a file instead.
    std::optional<TExportRequest> Export{};
};

// Decides from the arguments (the program's name first) and the environment,
// without connecting to any display; the only thing it may change on disk is
// the user's data folder, made when --user-data asks for it.
TStartChoice ChooseStart(const QStringList& arguments);

QStringList ArgumentList(int argc, const char* const* argv);

// The arguments in the form Qt reads its own options: "-platform offscreen",
// where the command line also takes "--platform=offscreen", which Qt would
// pass over and so try a display other than the one checked for.
class TQtArguments {
public:
    TQtArguments(int argc, const char* const* argv);
    TQtArguments(const TQtArguments&) = delete;
    TQtArguments& operator=(const TQtArguments&) = delete;

    // For QApplication, which keeps both for its lifetime.
    int Count;
    char** Values() { return Pointers.data(); }

private:
    std::vector<std::string> Arguments;
    std::vector<char*> Pointers;
};
// A sentence of the command line (marked with QT_TRANSLATE_NOOP("CommandLine",
// ...)), its placeholders filled with the values (UTF-8) as they are.
TPhrase CommandLineSentence(const char* text, std::initializer_list<std::string> values = {});
// That sentence in the reader's words.
std::string Said(const char* text, std::initializer_list<std::string> values = {});
// One line on standard error, after the program's name.
void SayOnStandardError(const std::string& line);
// A path in quotes, for those lines.
std::string Quoted(const std::filesystem::path& path);

// Shows an early end's message, prefixed with the program's name on standard
// error; returns its exit status.
int EndEarly(const TStartChoice& choice);

} // namespace tessivar
