// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/ExportCommand.h"

#include "core/process/EndingRequest.h"
#include "core/profile/FieldText.h"
#include "core/profile/ProfileFile.h"
#include "core/profile/ProfileMatch.h"
#include "core/reading/Reading.h"
#include "gui/app/CommandLine.h"
#include "gui/app/RuntimeFolderNote.h"
#include "gui/app/SolarYearSetting.h"
#include "gui/app/TessivarApp.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/FileErrorText.h"
#include "gui/paper/ReadingPdf.h"

#include <cstdio>
#include <numeric>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace tessivar {
namespace {

// Fewer profiles are written before anyone would wait for them.
constexpr std::size_t ProgressFrom = 300;

// Tells whether the export would land on the profile file. The first test compares the files
// themselves, so a link to the profile file is found under another name too.
bool IsTheProfileFile(const std::filesystem::path& file, const std::filesystem::path& dataFile) {
    std::error_code error;
    if (std::filesystem::equivalent(file, dataFile, error)) {
        return true;
    }
    // Neither exists yet, or one not: the same place by name, then.
    std::error_code fileError, dataError;
    // Resolves the part of the path that exists and tidies the rest by name, so a file not yet
    // made can be compared as well.
    const std::filesystem::path fileAt = std::filesystem::weakly_canonical(file, fileError);
    const std::filesystem::path dataAt = std::filesystem::weakly_canonical(dataFile, dataError);
    // A path that cannot be resolved counts as a different place.
    return !fileError && !dataError && fileAt == dataAt;
}

// The collection's indices of the profiles asked for, in list order; nullopt
// after naming the first text that names no single profile.
std::optional<std::vector<std::int16_t>> ChosenProfiles(const TProfileCollection& profiles,
                                                        const QStringList& texts) {
    // No text means the whole collection: three profiles give 0, 1, 2. An empty collection gives
    // an empty list, which is not a refusal.
    if (texts.isEmpty()) {
        std::vector<std::int16_t> every(static_cast<std::size_t>(profiles.ProfileCount()));
        std::iota(every.begin(), every.end(), std::int16_t{0});
        return every;
    }
    std::vector<std::string> encoded;
    for (const QString& text : texts) {
        encoded.push_back(EncodeCp1252(text));
    }
    // What match.Indices holds depends on the outcome: the chosen profiles when matched, but the
    // profiles that share the name under SharedName, which leaves the switch for the message
    // below.
    const TProfilesMatch match = MatchProfiles(profiles, encoded);
    const std::string refused = DecodeCp1252(match.RefusedText).toStdString();
    switch (match.Outcome) {
    case TProfileMatch::TOutcome::Matched:
        return match.Indices;
    case TProfileMatch::TOutcome::NoProfile:
        SayOnStandardError("no profile '" + refused + "'");
        return std::nullopt;
    case TProfileMatch::TOutcome::SharedName:
        break;
    }
    std::string sharing;
    for (std::int16_t index : match.Indices) {
        // The first entry opens with a quote alone and later ones with a comma before it, giving
        // 'A', 'B'.
        sharing += (sharing.empty() ? "'" : ", '") +
                   DecodeCp1252(FieldText(profiles.ProfileAt(index).Data.ListText)).toStdString() +
                   "'";
    }
    SayOnStandardError(std::to_string(match.Indices.size()) + " profiles are named '" + refused +
                       "': " + sharing + "; give the list text of one");
    return std::nullopt;
}

// Only where someone watches, and only for a long export.
TPdfProgress ProgressOnTerminal(std::size_t count) {
    // Below 300 profiles, or with standard error sent to a file or pipe, the function returned is
    // empty and no progress is shown.
    if (count < ProgressFrom || ::isatty(STDERR_FILENO) == 0) {
        return {};
    }
    return [count](std::size_t done) {
        // The carriage return makes each count overwrite the last on one line. The newline after
        // the final count keeps later messages off that line.
        std::fprintf(stderr, "\r%s: %zu of %zu profiles", ProgramCommand, done, count);
        if (done == count) {
            std::fputc('\n', stderr);
        }
        return true;
    };
}

} // namespace

int RunExport(int& argc, char** argv, const std::filesystem::path& folder,
              const TExportRequest& request, std::optional<bool> fromStartOfSpring) {
    const std::filesystem::path dataFile = ProfileFileIn(folder);
    // Checked before the application is built or anything is written, so a refused request leaves
    // the profile file as it was.
    if (IsTheProfileFile(request.File, dataFile)) {
        SayOnStandardError(Quoted(request.File) + " is the profile file itself");
        return ExitUsage;
    }
    // A signal stops the write, which then takes its temporary file away.
    NoteEndingSignals();
    // No display is needed, whatever the environment names.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Made before the application so that it is in place while Qt starts, and destroyed after it.
    const TRuntimeFolderNoteFilter quiet;
    TTessivarApp app(argc, argv);
    // The saved setting is read even when the command line decides, because value_or evaluates its
    // argument first.
    const bool solarYear = fromStartOfSpring.value_or(SavedSolarYearChoice());

    TLoadReport loaded;
    const std::unique_ptr<TProfileCollection> profiles = ReadProfilesOnly(dataFile, &loaded);
    // A missing or unreadable file ends the export. A damaged one only brings a message: the
    // export goes on with what was read, and still returns 0 if the PDF is written.
    switch (loaded.Outcome) {
    case TLoadReport::TOutcome::Missing:
        SayOnStandardError("cannot read " + Quoted(dataFile) + ": no such file");
        return ExitCannotStart;
    case TLoadReport::TOutcome::ReadOnly:
        SayOnStandardError("cannot read " + Quoted(dataFile) + ": " +
                           FileProblemText(loaded.ReadOnlyReason.Code).toStdString());
        return ExitCannotStart;
    case TLoadReport::TOutcome::Damaged:
        SayOnStandardError(Quoted(dataFile) + " is damaged; " +
                           std::to_string(loaded.ProfilesRead) +
                           " profiles could be read from it, and the file is left as it is");
        break;
    case TLoadReport::TOutcome::Loaded:
        break;
    }
    const std::optional<std::vector<std::int16_t>> chosen =
        ChosenProfiles(*profiles, request.Profiles);
    // ChosenProfiles has already said what was wrong, so only the status is left to return.
    if (!chosen) {
        return ExitUsage;
    }
    const TPdfResult result = WriteReadingsPdf(
        request.File, chosen->size(),
        [&](std::size_t profile) {
            // The number passed in is a position in the chosen list, not in the collection: with 4
            // and 7 chosen, position 1 reads profile 7.
            return ComposeReadings(profiles->ProfileAt((*chosen)[profile]).Data, solarYear);
        },
        ProgressOnTerminal(chosen->size()));
    // Handled before the general failure below, so that a stop by signal is not first reported as
    // a write error.
    if (result.Outcome == TPdfResult::TOutcome::Cancelled) {
        EndByNotedSignal();
    }
    if (result.Outcome != TPdfResult::TOutcome::Written) {
        SayOnStandardError("cannot write " + Quoted(request.File) + ": " + result.Error.message());
        return ExitCannotStart;
    }
    return 0;
}

} // namespace tessivar
