// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/ProfileCollection.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// How a text given on the command line names a profile: by its whole list
// text, or by a name that exactly one profile has. Letters compare as the
// list compares them.
struct TProfileMatch {
    enum class TOutcome { Matched, NoProfile, SharedName };
    TOutcome Outcome = TOutcome::NoProfile;
    // Matched: the one profile's index. SharedName: every profile with that
    // name, in list order, so the refusal can name their list texts.
    std::vector<std::int16_t> Indices{};
};

TProfileMatch MatchProfile(const TProfileCollection& profiles, std::string_view text);

// Every text matched: the indices in list order, each once. At the first text
// that matches no single profile, that text and its refusal instead.
struct TProfilesMatch {
    TProfileMatch::TOutcome Outcome = TProfileMatch::TOutcome::Matched;
    std::vector<std::int16_t> Indices{};
    std::string RefusedText{};
};

TProfilesMatch MatchProfiles(const TProfileCollection& profiles,
                             const std::vector<std::string>& texts);

} // namespace tessivar
