// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileMatch.h"

#include "tests/support/core/RecordBuilder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessivar {
namespace {

using TOutcome = TProfileMatch::TOutcome;

// In list order: 0 "Ana Kiru, Female, 4 Feb 1985", 1 "Bo Lind, Male, 1 Jan 2000",
// 2 "Bo Lind, Male, 2 Jan 2000", 3 "Cy, Male, 3 Mar 1970".
TProfileCollection Household() {
    TProfileCollection profiles;
    for (const TProfileRecord& record :
         {MakeRecord("Bo Lind", 1, "2", "1", "2000"), MakeRecord("Ana Kiru", 0, "4", "2", "1985"),
          MakeRecord("Cy", 1, "3", "3", "1970"), MakeRecord("Bo Lind", 1, "1", "1", "2000")}) {
        EXPECT_TRUE(profiles.AddProfile(MakeProfile(record)).Stored);
    }
    return profiles;
}

struct TMatchCase {
    const char* Text;
    TOutcome Outcome;
    std::vector<std::int16_t> Indices;
};

TEST(ProfileMatchTest, aTextNamesAListTextOrANameOnlyOneProfileHas) {
    const TProfileCollection profiles = Household();
    const TMatchCase cases[] = {
        {"Ana Kiru, Female, 4 Feb 1985", TOutcome::Matched, {0}},
        {"ANA KIRU, female, 4 feb 1985", TOutcome::Matched, {0}},
        {"Ana Kiru", TOutcome::Matched, {0}},
        {"ana kiru", TOutcome::Matched, {0}},
        {"Bo Lind, Male, 2 Jan 2000", TOutcome::Matched, {2}},
        {"Bo Lind", TOutcome::SharedName, {1, 2}},
        {"bo lind", TOutcome::SharedName, {1, 2}},
        {"Ana", TOutcome::NoProfile, {}},
        {"Ana Kiru ", TOutcome::NoProfile, {}},
        {"Ana Kiru, Female", TOutcome::NoProfile, {}},
        {"", TOutcome::NoProfile, {}},
        {"Cy", TOutcome::Matched, {3}},
    };
    for (const TMatchCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TProfileMatch match = MatchProfile(profiles, c.Text);
        EXPECT_EQ(match.Outcome, c.Outcome);
        EXPECT_EQ(match.Indices, c.Indices);
    }
}

TEST(ProfileMatchTest, aListTextWinsOverAnotherProfilesName) {
    TProfileCollection profiles;
    const TProfileRecord named = MakeRecord("Cy, Male, 3 Mar 1970", 1, "1", "1", "2000");
    profiles.AddProfile(MakeProfile(named));
    profiles.AddProfile(MakeProfile(MakeRecord("Cy", 1, "3", "3", "1970")));
    const TProfileMatch match = MatchProfile(profiles, "Cy, Male, 3 Mar 1970");
    ASSERT_EQ(match.Outcome, TOutcome::Matched);
    ASSERT_EQ(match.Indices.size(), 1u);
    EXPECT_EQ(FieldText(profiles.ProfileAt(match.Indices[0]).Data.Name), "Cy");
}

// The command line gives UTF-8, a record keeps Windows-1252 or UTF-8: a text
// names a profile by its characters, whichever form each side has.
TEST(ProfileMatchTest, aTextMatchesEitherFormOfARecord) {
    TProfileCollection profiles;
    for (const TProfileRecord& record : {MakeRecord("\xC9mile", 1, "1", "1", "2000"),
                                         MakeRecord("\u738B\u82B3", 0, "3", "2", "1990"),
                                         MakeRecord("\u00C9va \u0141uk", 0, "2", "2", "1980")}) {
        EXPECT_TRUE(profiles.AddProfile(MakeProfile(record)).Stored);
    }
    // In list order by their bytes: the UTF-8 E acute (C3 89), the Windows-1252 one (C9), the
    // Chinese (E7). Only a to z fold, as the list folds them.
    const TMatchCase cases[] = {
        {"\u00C9mile", TOutcome::Matched, {1}},
        {"\xC9mile", TOutcome::Matched, {1}},
        {"\u00C9mile, Male, 1 Jan 2000", TOutcome::Matched, {1}},
        {"\u00C9MILE", TOutcome::Matched, {1}},
        {"\u00E9mile", TOutcome::NoProfile, {}},
        {"\xC3\x89va \xC5\x81uk", TOutcome::Matched, {0}},
        {"\u00C9VA \u0141UK, FEMALE, 2 FEB 1980", TOutcome::Matched, {0}},
        {"\xC9va \u0141uk", TOutcome::NoProfile, {}},
        {"\u738B\u82B3", TOutcome::Matched, {2}},
        {"\u738B\u82B3, Female, 3 Feb 1990", TOutcome::Matched, {2}},
        {"\u738B", TOutcome::NoProfile, {}},
    };
    for (const TMatchCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TProfileMatch match = MatchProfile(profiles, c.Text);
        EXPECT_EQ(match.Outcome, c.Outcome);
        EXPECT_EQ(match.Indices, c.Indices);
    }
}

TEST(ProfileMatchTest, severalTextsGiveListOrderOnceEachOrTheFirstRefusal) {
    const TProfileCollection profiles = Household();
    const TProfilesMatch all = MatchProfiles(
        profiles, {"Cy", "Ana Kiru", "cy, male, 3 mar 1970", "Bo Lind, Male, 1 Jan 2000"});
    EXPECT_EQ(all.Outcome, TOutcome::Matched);
    EXPECT_EQ(all.Indices, (std::vector<std::int16_t>{0, 1, 3}));

    const TProfilesMatch shared = MatchProfiles(profiles, {"Cy", "Bo Lind", "Nobody"});
    EXPECT_EQ(shared.Outcome, TOutcome::SharedName);
    EXPECT_EQ(shared.RefusedText, "Bo Lind");
    EXPECT_EQ(shared.Indices, (std::vector<std::int16_t>{1, 2}));

    const TProfilesMatch unknown = MatchProfiles(profiles, {"Nobody", "Bo Lind"});
    EXPECT_EQ(unknown.Outcome, TOutcome::NoProfile);
    EXPECT_EQ(unknown.RefusedText, "Nobody");
}

} // namespace
} // namespace tessivar
