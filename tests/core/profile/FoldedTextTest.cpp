// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/FoldedText.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

// Runs a table of byte strings through FoldedText and SmallLettersText and compares both results
// with the UTF-32 text the row expects. The first drops case and Latin accents and may lengthen
// the text, while the second only lowers capitals. The rows share no state, so a new case needs
// just a new line in the table.
struct TFoldCase {
    const char* Bytes;
    std::u32string Folded;
    std::u32string Small;
};

// Stored bytes in either form: Windows-1252 (each capital, small letter and
// ligature it holds) and UTF-8, and what stays.
TEST(FoldedTextTest, lettersLoseCaseAndAccentsOtherCharactersStay) {
    // A lone \xDF is not valid UTF-8, so it counts as Windows-1252 and folds to "ss", yet stays
    // one letter in the small form. Greek and Cyrillic lose case only: U+0401 becomes U+0451 in
    // both columns, its dots kept.
    const TFoldCase cases[] = {
        {"Jos\xE9 M\xFCller", U"jose muller", U"jos\u00E9 m\u00FCller"},
        {"JOS\xC9 M\xDCLLER", U"jose muller", U"jos\u00E9 m\u00FCller"},
        {"Jos\u00E9 M\u00FCller", U"jose muller", U"jos\u00E9 m\u00FCller"},
        {"Strau\xDF", U"strauss", U"strau\u00DF"},
        {"\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE5", U"aaaaaaaa",
         U"\u00E0\u00E1\u00E2\u00E3\u00E4\u00E5\u00E0\u00E5"},
        {"\xC6\xE6\x8C\x9C", U"aeaeoeoe", U"\u00E6\u00E6\u0153\u0153"},
        {"\xC7\xD1\xD0\xDE\xFE", U"cndthth", U"\u00E7\u00F1\u00F0\u00FE\u00FE"},
        {"\xD8\xF8\xD2\xF6", U"oooo", U"\u00F8\u00F8\u00F2\u00F6"},
        {"\x8A\x9A\x8E\x9E\x9F\xFF\xDD", U"sszzyyy", U"\u0161\u0161\u017E\u017E\u00FF\u00FF\u00FD"},
        {"\xD7\xF7", U"\u00D7\u00F7", U"\u00D7\u00F7"}, // × and ÷ are no letters
        {"\u0141ukasz \u017B\u00F3\u0142w", U"lukasz zolw", U"\u0142ukasz \u017C\u00F3\u0142w"},
        {"\u010C\u0159\u0165 \u0130\u0131", U"crt ii", U"\u010D\u0159\u0165 \u0131\u0131"},
        {"\u0393\u03B5\u03CE\u03C1\u03B3\u03B9\u03BF\u03C2",
         U"\u03B3\u03B5\u03CE\u03C1\u03B3\u03B9\u03BF\u03C2",
         U"\u03B3\u03B5\u03CE\u03C1\u03B3\u03B9\u03BF\u03C2"},
        {"\u0418\u0432\u0430\u043D \u0401", U"\u0438\u0432\u0430\u043D \u0451",
         U"\u0438\u0432\u0430\u043D \u0451"},
        {"\u738B\u82B3", U"\u738B\u82B3", U"\u738B\u82B3"},
        {"O'Neil-Smith, 1 Jan", U"o'neil-smith, 1 jan", U"o'neil-smith, 1 jan"},
        {"", U"", U""},
    };
    for (const TFoldCase& c : cases) {
        // EXPECT_EQ carries on after a failure, so the trace is what tells the failing row.
        SCOPED_TRACE(c.Bytes);
        EXPECT_EQ(FoldedText(c.Bytes), c.Folded);
        EXPECT_EQ(SmallLettersText(c.Bytes), c.Small);
    }
}

} // namespace
} // namespace tessivar
