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
        //: %1 is the file in quotes
        SayOnStandardError(Said(QT_TRANSLATE_NOOP("CommandLine", "cannot read %1: no such file"),
                                {Quoted(dataFile)}));
        return nullptr;
    case TLoadReport::TOutcome::ReadOnly:
        //: %1 is the file in quotes, %2 why
        SayOnStandardError(Said(
            QT_TRANSLATE_NOOP("CommandLine", "cannot read %1: %2"),
            {Quoted(dataFile), FileReasonText(loaded.ReadOnlyReason, dataFile).toStdString()}));
        return nullptr;
    case TLoadReport::TOutcome::Damaged:
        //: %1 is the file in quotes, %2 the number of profiles read
        SayOnStandardError(
            Said(QT_TRANSLATE_NOOP("CommandLine", "%1 is damaged; %2 profiles could be read from "
                                                  "it, and the file is left as it is"),
                 {Quoted(dataFile), std::to_string(loaded.ProfilesRead)}));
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
            //: %1 is the text given to --profile
            SayOnStandardError(
                Said(QT_TRANSLATE_NOOP("CommandLine", "no profile '%1'"), {refused}));
        } else {
            SayOnStandardError(
                Said(NoProfileClosestText, {refused, QuotedListTexts(profiles, match.Indices)}));
        }
        return std::nullopt;
    case TProfileMatch::TOutcome::SharedName:
        break;
    }
    //: %1 is the number of profiles, %2 their name, %3 their list texts, each in quotes
    SayOnStandardError(Said(
        QT_TRANSLATE_NOOP("CommandLine", "%1 profiles are named '%2': %3; give the list text "
                                         "of one"),
        {std::to_string(match.Indices.size()), refused, QuotedListTexts(profiles, match.Indices)}));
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
