// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/SamePerson.h"

#include "core/profile/FieldText.h"
#include "tests/support/core/RecordBuilder.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

// Checks when two profile records count as the same person: equal names apart from case and outer
// blanks, equal gender and equal birth date. Each table row pairs a record with another and the
// expected answer, and Why names the row when it fails. The records come from MakeRecord, which
// takes the name, 1 for male or 0 for female, and the day, month and year as typed.
struct TPersonCase {
    const char* Why;
    TProfileRecord Other;
    bool Same;
};

// Each case against Boro Tane, male, born 1 January 1985 as typed "1/1/1985".
TEST(SamePerson, ComparesNamesWithoutCaseOrBlanksAroundAndDatesAsNumbers) {
    const TProfileRecord boro = MakeRecord("Boro Tane", 1, "1", "1", "1985");
    const TPersonCase cases[] = {
        {"itself", boro, true},
        {"a blank behind", MakeRecord("Boro Tane ", 1, "01", "01", "1985"), true},
        {"blanks before", MakeRecord("  Boro Tane", 1, "1", "1", "1985"), true},
        {"other case", MakeRecord("BORO tane", 1, "1", "1", "1985"), true},
        {"blanks inside", MakeRecord("Boro  Tane", 1, "1", "1", "1985"), false},
        {"female", MakeRecord("Boro Tane", 0, "1", "1", "1985"), false},
        {"another day", MakeRecord("Boro Tane", 1, "10", "1", "1985"), false},
        {"another month", MakeRecord("Boro Tane", 1, "1", "10", "1985"), false},
        {"another year", MakeRecord("Boro Tane", 1, "1", "1", "1958"), false},
        {"another name", MakeRecord("Boro Tan", 1, "1", "1", "1985"), false},
    };
    for (const TPersonCase& c : cases) {
        // Asked both ways round, because the answer must not depend on which record comes first.
        EXPECT_EQ(SamePerson(boro, c.Other), c.Same) << c.Why;
        EXPECT_EQ(SamePerson(c.Other, boro), c.Same) << c.Why;
    }
}

TEST(SamePerson, FoldsTheAccentedPairsOfWindows1252) {
    // The distance between capital and small letter varies in this code page: 0x20 from \xC9 to
    // \xE9, 0x10 from \x8A to \x9A and 0x60 from \x9F to \xFF. Folding by one fixed offset would
    // miss some pairs.
    const TProfileRecord jose =
        MakeRecord("Jos\xE9 \xDE\xF8rn \x8A\x8C\x8E\x9F", 1, "5", "5", "1975");
    const TPersonCase cases[] = {
        {"capitals", MakeRecord("JOS\xC9 \xDE\xD8RN \x8A\x8C\x8E\x9F", 1, "5", "5", "1975"), true},
        {"small letters", MakeRecord("jos\xE9 \xFE\xF8rn \x9A\x9C\x9E\xFF", 1, "05", "5", "1975"),
         true},
        {"without the accent", MakeRecord("Jose \xDE\xF8rn \x8A\x8C\x8E\x9F", 1, "5", "5", "1975"),
         false},
    };
    for (const TPersonCase& c : cases) {
        EXPECT_EQ(SamePerson(jose, c.Other), c.Same) << c.Why;
    }
}

// A name in UTF-8 folds as its script does, and a Windows-1252 name is the
// same person as its UTF-8 form (a file from elsewhere may hold either).
TEST(SamePerson, ComparesTheCharactersOfBothForms) {
    const TProfileRecord lukasz = MakeRecord("\u0141ukasz Dvo\u0159\u00E1k", 1, "5", "5", "1975");
    // The name ends in the final sigma U+03C2, but the small form of the capital U+03A3 is U+03C3.
    // Lowercasing both names would not make them equal; the two small sigmas have to fold
    // together.
    const TProfileRecord nikos = MakeRecord("\u039D\u03AF\u03BA\u03BF\u03C2", 1, "5", "5", "1975");
    const TProfileRecord emile = MakeRecord("\xC9mile", 1, "5", "5", "1975");
    // Stored is a reference, and the Chinese rows bind it to a record made in the row itself.
    // Brace initialization of an aggregate keeps such a temporary alive as long as the array; a
    // constructor added to this struct would end that. The two different Chinese names differ only
    // in the last UTF-8 byte, B3 against B1.
    const struct {
        const char* Why;
        const TProfileRecord& Stored;
        TProfileRecord Other;
        bool Same;
    } cases[] = {
        {"UTF-8 in capitals", lukasz,
         MakeRecord("\u0141UKASZ DVO\u0158\u00C1K", 1, "5", "5", "1975"), true},
        {"UTF-8 in small letters", lukasz,
         MakeRecord(" \u0142ukasz dvo\u0159\u00E1k", 1, "05", "5", "1975"), true},
        {"without the stroke", lukasz, MakeRecord("Lukasz Dvo\u0159\u00E1k", 1, "5", "5", "1975"),
         false},
        {"Greek in capitals, final sigma", nikos,
         MakeRecord("\u039D\u038A\u039A\u039F\u03A3", 1, "5", "5", "1975"), true},
        {"Windows-1252 against UTF-8", emile, MakeRecord("\u00C9MILE", 1, "5", "5", "1975"), true},
        {"UTF-8 against Windows-1252", emile, MakeRecord("\xE9mile", 1, "5", "5", "1975"), true},
        {"Chinese", MakeRecord("\u738B\u82B3", 0, "1", "2", "1990"),
         MakeRecord("\u738B\u82B3 ", 0, "1", "2", "1990"), true},
        {"another Chinese name", MakeRecord("\u738B\u82B3", 0, "1", "2", "1990"),
         MakeRecord("\u738B\u82B1", 0, "1", "2", "1990"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SamePerson(c.Stored, c.Other), c.Same) << c.Why;
        EXPECT_EQ(SamePerson(c.Other, c.Stored), c.Same) << c.Why;
    }
}

// Only a file can hold them: the gender by Male alone, and texts that are no
// numbers compared as they are.
TEST(SamePerson, TakesWhatAFileHoldsAsTheRestOfTheProgramDoes) {
    TProfileRecord neither = MakeRecord("Ann", 0, "1", "1", "1960");
    // Neither word is set now, yet with Male 0 the record still matches a female one.
    neither.Female = 0;
    EXPECT_TRUE(SamePerson(neither, MakeRecord("Ann", 0, "1", "1", "1960")));
    TProfileRecord odd = MakeRecord("Ann", 0, "x", "1", "1960");
    // A day that is no number still equals itself.
    EXPECT_TRUE(SamePerson(odd, odd));
    // Case is folded in names but not in date texts, so "x" and "X" differ.
    EXPECT_FALSE(SamePerson(odd, MakeRecord("Ann", 0, "X", "1", "1960")));
    EXPECT_FALSE(SamePerson(odd, MakeRecord("Ann", 0, "1", "1", "1960")));
}

} // namespace
} // namespace tessivar
