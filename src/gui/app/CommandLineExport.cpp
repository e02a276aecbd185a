// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/CommandLineExport.h"

#include "core/files/ProtectedFiles.h"
#include "core/files/SystemCalls.h"
#include "core/profile/HomesFile.h"
#include "core/profile/ProfileFile.h"
#include "core/report/Household.h"
#include "core/report/Reading.h"
#include "core/session/EndingRequest.h"
#include "gui/app/CommandLine.h"
#include "gui/app/CommandLineProfiles.h"
#include "gui/app/HomeExport.h"
#include "gui/app/QtRuntimeFolder.h"
#include "gui/app/TessivarApp.h"
#include "gui/paper/ReadingPdf.h"
#include "gui/settings/SolarYearSetting.h"
#include "gui/settings/UserSettings.h"
#include "gui/text/Cp1252.h"
#include "gui/text/FileErrorText.h"
#include "gui/text/Translated.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace tessivar {
namespace {

// Fewer profiles are written before anyone would wait for them.
constexpr std::size_t ProgressFrom = 300;

// The name that sends the PDF to standard output, for a pipe.
const std::filesystem::path StandardOutputName = "-";

// Where the bytes of `-` go; a link of /proc, so that what it leads to is looked at.
const std::filesystem::path StandardOutputFile = "/dev/stdout";

bool IsStandardOutput(const std::filesystem::path& file) {
    return file == StandardOutputName;
}

// The file layer's refusals of FILE itself, which are the caller's to mend.
bool RefusesTheFile(const TFileError& error) {
    constexpr TFileProblem Refusals[] = {TFileProblem::NotRegularFile, TFileProblem::ProtectedFile,
                                         TFileProblem::NotPdf, TFileProblem::ProgramFile};
    return std::any_of(std::begin(Refusals), std::end(Refusals), [&error](TFileProblem problem) {
        return error.Code == ProblemError(problem);
    });
}

// As it comes, to whatever standard output is: a pipe may not be replaced.
TFileStatus WriteToStandardOutput(TPieces pieces) {
    if (const int error = WriteAll(STDOUT_FILENO, pieces, SystemCalls()); error != 0) {
        return Failed(TFileOperation::Write, StandardOutputName, error);
    }
    return {};
}

// Only where someone watches, and only for a long export.
TPdfProgress ProgressOnTerminal(std::size_t count) {
    if (count < ProgressFrom || ::isatty(STDERR_FILENO) == 0) {
        return {};
    }
    return [count](std::size_t stepsDone) {
        if (stepsDone <= count) {
            //: %1 profiles of %2 have their pages counted
            const std::string line =
                Said(QT_TRANSLATE_NOOP("CommandLine", "pages of %1 of %2 profiles counted"),
                     {std::to_string(stepsDone), std::to_string(count)});
            std::fprintf(stderr, "\r%s: %s", ProgramCommand, line.c_str());
        } else {
            //: %1 profiles of %2 have been written
            const std::string line =
                Said(QT_TRANSLATE_NOOP("CommandLine", "%1 of %2 profiles written"),
                     {std::to_string(stepsDone - count), std::to_string(count)});
            std::fprintf(stderr, "\r%s: %s", ProgramCommand, line.c_str());
        }
        if (stepsDone == count || stepsDone == PdfSteps(count)) {
            std::fputc('\n', stderr);
        }
        return true;
    };
}

} // namespace

TFailure HouseholdSizeRefused() {
    //: %1 and %2 are the fewest and the most members of a household
    return {.What = CommandLineSentence(
                QT_TRANSLATE_NOOP("CommandLine",
                                  "--household needs %1 to %2 profiles, each named by a --profile"),
                {std::to_string(HouseholdMinMembers), std::to_string(HouseholdMaxMembers)}),
            .Subject = {},
            .Code = {}};
}

int RunExport(int& argc, char** argv, const std::filesystem::path& folder,
              const TExportRequest& request, std::optional<bool> fromStartOfSpring) {
    const std::filesystem::path dataFile = ProfileFileIn(folder);
    const TProtectedFile kept(dataFile);
    const bool toStandardOutput = IsStandardOutput(request.File);
    const std::filesystem::path target = toStandardOutput ? StandardOutputFile : request.File;
    if (IsProtected(target)) {
        //: %1 is the file in quotes
        SayOnStandardError(Said(QT_TRANSLATE_NOOP("CommandLine", "%1 is the profile file itself"),
                                {Quoted(request.File)}));
        return ExitUsage;
    }
    const TProtectedFile homesKept(HomesFileBeside(dataFile));
    if (IsProtected(target)) {
        //: %1 is the file in quotes
        SayOnStandardError(Said(QT_TRANSLATE_NOOP("CommandLine", "%1 is the homes file itself"),
                                {Quoted(request.File)}));
        return ExitUsage;
    }
    // Nothing to save: a signal ends the export where it is, taking its
    // temporary file away.
    EndAtOnceOnSignals();
    // No display is needed, whatever the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    HandQtARuntimeFolder(ExportRuntimeFolder);
    TTessivarApp app(argc, argv);
    // The settings are read only where the command line did not choose.
    const bool solarYear = fromStartOfSpring ? *fromStartOfSpring : SavedSolarYearChoice();
    if (const QString settingsNote = fromStartOfSpring ? QString() : TakeSettingsNote();
        !settingsNote.isEmpty()) {
        SayOnStandardError(settingsNote.toStdString());
    }

    const std::unique_ptr<TProfileCollection> profiles = ReadForCommandLine(dataFile);
    if (!profiles) {
        return ExitCannotStart;
    }
    const std::optional<std::vector<std::int16_t>> chosen =
        ChosenProfiles(*profiles, request.Profiles);
    if (!chosen) {
        return ExitUsage;
    }
    TFileStatus written;
    if (request.Home) {
        const TResult<THomeToExport> home = HomeToExport(dataFile, *request.Home);
        if (!home) {
            SayOnStandardError(TranslatedBytes(home.Failure().What));
            // The homes file unread is the files' fault; any other, the request's.
            return home.Failure().Subject == HomesFileBeside(dataFile) ? ExitCannotStart
                                                                       : ExitUsage;
        }
        std::vector<TProfileRecord> people;
        for (std::int16_t index : *chosen) {
            people.push_back(profiles->ProfileAt(index).Data);
        }
        if (request.Household && !HouseholdSizeFits(static_cast<qsizetype>(people.size()))) {
            SayOnStandardError(TranslatedBytes(HouseholdSizeRefused().What));
            return ExitUsage;
        }
        const std::vector<THomeReading> readings =
            HomeReadingsOf(home->Home, people, request.Household, solarYear);
        const TPlanScene scene{home->Plan.isNull() ? nullptr : &home->Plan, home->Home.Placement,
                               nullptr};
        written = toStandardOutput ? PaintHomePdf(WriteToStandardOutput, readings, scene)
                                   : WriteHomePdf(request.File, readings, scene);
    } else if (request.Household) {
        // Two texts may name one profile.
        if (!HouseholdSizeFits(chosen->size())) {
            SayOnStandardError(TranslatedBytes(HouseholdSizeRefused().What));
            return ExitUsage;
        }
        std::vector<TProfileRecord> members;
        for (std::int16_t index : *chosen) {
            members.push_back(profiles->ProfileAt(index).Data);
        }
        const THouseholdReading household = ComposeHouseholdReading(members, solarYear);
        written = toStandardOutput ? PaintHouseholdPdf(WriteToStandardOutput, household)
                                   : WriteHouseholdPdf(request.File, household);
    } else {
        const auto readingsOf = [&](std::size_t profile) {
            return ComposeReadings(profiles->ProfileAt((*chosen)[profile]).Data, solarYear);
        };
        const TPdfProgress progress = ProgressOnTerminal(chosen->size());
        written =
            toStandardOutput
                ? PaintReadingsPdf(WriteToStandardOutput, chosen->size(), readingsOf, progress)
                : WriteReadingsPdf(request.File, chosen->size(), readingsOf, progress);
    }
    if (toStandardOutput && !written) {
        //: %1 says why
        SayOnStandardError(
            Said(QT_TRANSLATE_NOOP("CommandLine", "cannot write the PDF to standard output: %1"),
                 {FileProblemText(written.Failure.Code).toStdString()}));
        return ExitCannotStart;
    }
    if (!written) {
        SayOnStandardError(FileErrorText(written.Failure).toStdString());
        return RefusesTheFile(written.Failure) ? ExitUsage : ExitCannotStart;
    }
    return 0;
}

} // namespace tessivar
