// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileMatch.h"

#include "core/profile/FieldText.h"

#include <algorithm>

namespace tessivar {

// Resolves typed texts to positions in the profile list: first as a whole list text by key lookup,
// then as a name compared with every profile's. The version for several texts does this for each
// in turn and stops at the first without a single match, so its caller gets either a full set of
// indices or one refusal.
TProfileMatch MatchProfile(const TProfileCollection& profiles, std::string_view text) {
    const TFindResult byListText = profiles.FindKey(text);
    if (byListText.Found) {
        return {TProfileMatch::TOutcome::Matched, {byListText.Index}};
    }
    std::vector<std::int16_t> named;
    for (std::int16_t index = 0; index < profiles.ProfileCount(); ++index) {
        const std::string_view name = FieldText(profiles.ProfileAt(index).Data.Name);
        // Names are compared by the list's own key rules, so both ways of naming a profile treat
        // letters alike.
        if (TProfileCollection::CompareKeys(name, text) == 0) {
            named.push_back(index);
        }
    }
    switch (named.size()) {
    case 0:
        return {TProfileMatch::TOutcome::NoProfile, {}};
    case 1:
        return {TProfileMatch::TOutcome::Matched, std::move(named)};
    default:
        return {TProfileMatch::TOutcome::SharedName, std::move(named)};
    }
}

TProfilesMatch MatchProfiles(const TProfileCollection& profiles,
                             const std::vector<std::string>& texts) {
    TProfilesMatch all;
    for (const std::string& text : texts) {
        TProfileMatch one = MatchProfile(profiles, text);
        if (one.Outcome != TProfileMatch::TOutcome::Matched) {
            return {one.Outcome, std::move(one.Indices), text};
        }
        all.Indices.push_back(one.Indices.front());
    }
    // Sorting comes first because unique drops only neighbours: 4, 2, 4 becomes 2, 4, 4 and then
    // 2, 4.
    std::sort(all.Indices.begin(), all.Indices.end());
    all.Indices.erase(std::unique(all.Indices.begin(), all.Indices.end()), all.Indices.end());
    return all;
}

} // namespace tessivar
