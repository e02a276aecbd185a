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

// Indices: the one matched, those that share the name, or for no profile the
// closest names, the closest first.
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
        {"Ana", TOutcome::NoProfile, {0, 3, 1}},
        {"Ana Kiru ", TOutcome::NoProfile, {0, 1, 2}},
        {"Ana Kiru, Female", TOutcome::NoProfile, {0, 1, 2}},
        {"", TOutcome::NoProfile, {3, 1, 2}},
        {"Lindt", TOutcome::NoProfile, {1, 2, 0}},
        {"Cy", TOutcome::Matched, {3}},
    };
    for (const TMatchCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TProfileMatch match = MatchProfile(profiles, c.Text);
        EXPECT_EQ(match.Outcome, c.Outcome);
        EXPECT_EQ(match.Indices, c.Indices);
    }
}

// As one types a name, without case or accents: in list order 0 "Jose Muller",
// 1 "José Müller", 2 "Strauß", 3 "ZOË TANE", 4 "Zoë Tane", 5 "Åsa Ørn".
TEST(ProfileMatchTest, aNameMatchesWithoutCaseOrAccents) {
    TProfileCollection profiles;
    for (const TProfileRecord& record : {MakeRecord("Jos\xE9 M\xFCller", 1, "1", "1", "1960"),
                                         MakeRecord("Jose Muller", 1, "2", "2", "1970"),
                                         MakeRecord("Strau\xDF", 1, "3", "3", "1980"),
                                         MakeRecord("\xC5sa \xD8rn", 0, "4", "4", "1990"),
                                         MakeRecord("Zo\xEB Tane", 0, "5", "5", "1991"),
                                         MakeRecord("ZO\xCB TANE", 0, "6", "6", "1992")}) {
        ASSERT_TRUE(profiles.AddProfile(MakeProfile(record)).Stored);
    }
    const TMatchCase cases[] = {
        // The closest reading wins: as the list compares, then without case,
        // then without accents.
        {"jose muller", TOutcome::Matched, {0}},
        {"jos\xE9 m\xFCller", TOutcome::Matched, {1}},
        {"JOS\xC9 M\xDCLLER", TOutcome::Matched, {1}},
        {"Jos\xE9 Muller", TOutcome::SharedName, {0, 1}},
        {"jose m\xFCller, male, 1 jan 1960", TOutcome::Matched, {1}},
        {"strauss", TOutcome::Matched, {2}},
        {"STRAUSS", TOutcome::Matched, {2}},
        {"strau\xDF", TOutcome::Matched, {2}},
        {"straus", TOutcome::NoProfile, {2, 3, 4}},
        {"asa orn", TOutcome::Matched, {5}},
        {"\xE5sa \xF8rn", TOutcome::Matched, {5}},
        {"Zo\xEB Tane", TOutcome::Matched, {4}},
        // Two spellings of one name, and neither given.
        {"zoe tane", TOutcome::SharedName, {3, 4}},
        {"zoe tane, female, 6 jun 1992", TOutcome::Matched, {3}},
    };
    for (const TMatchCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TProfileMatch match = MatchProfile(profiles, c.Text);
        EXPECT_EQ(match.Outcome, c.Outcome);
        EXPECT_EQ(match.Indices, c.Indices);
    }
}

TEST(ProfileMatchTest, aRefusalNamesNoMoreThanThreeAndNoneOfAnEmptyList) {
    TProfileCollection profiles;
    EXPECT_EQ(MatchProfile(profiles, "Ann").Indices, std::vector<std::int16_t>{});
    for (const char* name : {"Ann", "Anne", "Anna", "Annie", "Bob"}) {
        ASSERT_TRUE(profiles.AddProfile(MakeProfile(MakeRecord(name, 0, "1", "1", "2000"))).Stored);
    }
    // 0 Ann, 1 Anna, 2 Anne, 3 Annie, 4 Bob: the closest first, then list order.
    EXPECT_EQ(MatchProfile(profiles, "Ane").Indices, (std::vector<std::int16_t>{0, 2, 1}));
    EXPECT_EQ(MatchProfile(profiles, "Annee").Indices, (std::vector<std::int16_t>{2, 3, 0}));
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
    // Chinese (E7). Any capital folds, and any accent where nothing closer matches.
    const TMatchCase cases[] = {
        {"\u00C9mile", TOutcome::Matched, {1}},
        {"\xC9mile", TOutcome::Matched, {1}},
        {"\u00C9mile, Male, 1 Jan 2000", TOutcome::Matched, {1}},
        {"\u00C9MILE", TOutcome::Matched, {1}},
        {"\u00E9mile", TOutcome::Matched, {1}},
        {"emile", TOutcome::Matched, {1}},
        {"EVA LUK", TOutcome::Matched, {0}},
        {"\u00E9va \u0142uk", TOutcome::Matched, {0}},
        {"\xC3\x89va \xC5\x81uk", TOutcome::Matched, {0}},
        {"\u00C9VA \u0141UK, FEMALE, 2 FEB 1980", TOutcome::Matched, {0}},
        {"\xC9va \u0141uk", TOutcome::NoProfile, {0, 1, 2}},
        {"\u738B\u82B3", TOutcome::Matched, {2}},
        {"\u738B\u82B3, Female, 3 Feb 1990", TOutcome::Matched, {2}},
        {"\u738B", TOutcome::NoProfile, {2, 0, 1}},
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
