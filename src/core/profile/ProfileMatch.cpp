// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileMatch.h"

#include "core/common/TextEncoding.h"
#include "core/profile/FieldText.h"

#include <algorithm>

namespace tessivar {
namespace {

char32_t AsciiCapital(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
}

// A record keeps Windows-1252 or UTF-8, and the text given may be in the other
// form, so the characters are compared; a to z without case, as the list
// compares them.
bool SameText(std::string_view stored, std::string_view given) {
    if (TProfileCollection::CompareKeys(stored, given) == 0) {
        return true;
    }
    const std::u32string x = DecodedText(stored);
    const std::u32string y = DecodedText(given);
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](char32_t a, char32_t b) { return AsciiCapital(a) == AsciiCapital(b); });
}

std::vector<std::int16_t> ProfilesWhere(const TProfileCollection& profiles,
                                        std::string_view (*field)(const TProfileRecord&),
                                        std::string_view text) {
    std::vector<std::int16_t> found;
    for (std::int16_t index = 0; index < profiles.ProfileCount(); ++index) {
        if (SameText(field(profiles.ProfileAt(index).Data), text)) {
            found.push_back(index);
        }
    }
    return found;
}

std::string_view ListTextOf(const TProfileRecord& record) {
    return FieldText(record.ListText);
}

std::string_view NameOf(const TProfileRecord& record) {
    return FieldText(record.Name);
}

} // namespace

TProfileMatch MatchProfile(const TProfileCollection& profiles, std::string_view text) {
    const TFindResult byListText = profiles.FindKey(text);
    if (byListText.Found) {
        return {TProfileMatch::TOutcome::Matched, {byListText.Index}};
    }
    if (const std::vector<std::int16_t> listed = ProfilesWhere(profiles, ListTextOf, text);
        !listed.empty()) {
        return {TProfileMatch::TOutcome::Matched, {listed.front()}};
    }
    std::vector<std::int16_t> named = ProfilesWhere(profiles, NameOf, text);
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
    std::sort(all.Indices.begin(), all.Indices.end());
    all.Indices.erase(std::unique(all.Indices.begin(), all.Indices.end()), all.Indices.end());
    return all;
}

} // namespace tessivar
