// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/CommandLineProfiles.h"

#include "core/profile/FieldText.h"
#include "core/profile/ProfileFile.h"
#include "core/profile/ProfileMatch.h"
#include "gui/app/CommandLine.h"
#include "gui/text/Cp1252.h"
#include "gui/text/FileErrorText.h"
#include "gui/text/Translations.h"

#include <QtGlobal>
#include <cstdio>
#include <numeric>
#include <string>

namespace tessivar {
namespace {

//: A --profile text that names no profile. %1 is that text; %2 the list texts
//: of up to three profiles whose names come closest, each in quotes, the
//: closest first.
const char* const NoProfileClosestText =
    QT_TRANSLATE_NOOP("CommandLine", "no profile '%1'; the closest: %2");

// Each list text in quotes, in the order given.
std::string QuotedListTexts(const TProfileCollection& profiles,
                            const std::vector<std::int16_t>& indices) {
    std::string quoted;
    for (std::int16_t index : indices) {
        quoted += (quoted.empty() ? "'" : ", '") +
                  DecodeText(FieldText(profiles.ProfileAt(index).Data.ListText)).toStdString() +
                  "'";
    }
    return quoted;
}

} // namespace

std::unique_ptr<TProfileCollection> ReadForCommandLine(const std::filesystem::path& dataFile) {
    TLoadReport loaded;
    std::unique_ptr<TProfileCollection> profiles = ReadProfilesOnly(dataFile, &loaded);
    switch (loaded.Outcome) {
    case TLoadReport::TOutcome::Missing:
        SayOnStandardError("cannot read " + Quoted(dataFile) + ": no such file");
        return nullptr;
    case TLoadReport::TOutcome::ReadOnly:
        SayOnStandardError("cannot read " + Quoted(dataFile) + ": " +
                           FileReasonText(loaded.ReadOnlyReason, dataFile).toStdString());
        return nullptr;
    case TLoadReport::TOutcome::Damaged:
        SayOnStandardError(Quoted(dataFile) + " is damaged; " +
                           std::to_string(loaded.ProfilesRead) +
                           " profiles could be read from it, and the file is left as it is");
        break;
    case TLoadReport::TOutcome::Loaded:
        break;
    }
    return profiles;
}

std::optional<std::vector<std::int16_t>> ChosenProfiles(const TProfileCollection& profiles,
                                                        const QStringList& texts) {
    if (texts.isEmpty()) {
        std::vector<std::int16_t> every(static_cast<std::size_t>(profiles.ProfileCount()));
        std::iota(every.begin(), every.end(), std::int16_t{0});
        return every;
    }
    std::vector<std::string> encoded;
    for (const QString& text : texts) {
        encoded.push_back(EncodeText(text));
    }
    const TProfilesMatch match = MatchProfiles(profiles, encoded);
    const std::string refused = DecodeText(match.RefusedText).toStdString();
    switch (match.Outcome) {
    case TProfileMatch::TOutcome::Matched:
        return match.Indices;
    case TProfileMatch::TOutcome::NoProfile:
        if (match.Indices.empty()) {
            SayOnStandardError("no profile '" + refused + "'");
        } else {
            SayOnStandardError(
                TranslatedText("CommandLine", NoProfileClosestText)
                    .arg(QString::fromStdString(refused),
                         QString::fromStdString(QuotedListTexts(profiles, match.Indices)))
                    .toStdString());
        }
        return std::nullopt;
    case TProfileMatch::TOutcome::SharedName:
        break;
    }
    SayOnStandardError(std::to_string(match.Indices.size()) + " profiles are named '" + refused +
                       "': " + QuotedListTexts(profiles, match.Indices) +
                       "; give the list text of one");
    return std::nullopt;
}

int RunList(const std::filesystem::path& folder) {
    const std::unique_ptr<TProfileCollection> profiles = ReadForCommandLine(ProfileFileIn(folder));
    if (!profiles) {
        return ExitCannotStart;
    }
    for (std::int16_t index = 0; index < profiles->ProfileCount(); ++index) {
        const QByteArray line =
            DecodeText(FieldText(profiles->ProfileAt(index).Data.ListText)).toUtf8() + '\n';
        std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    }
    return std::fflush(stdout) == 0 ? 0 : ExitCannotStart;
}

} // namespace tessivar
