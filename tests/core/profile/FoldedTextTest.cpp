// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/FoldedText.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

struct TFoldCase {
    const char* Text;
    const char* Folded;
    const char* Small;
};

// Windows-1252 bytes: each capital, small letter and ligature of the Latin
// alphabets the file can hold, and what stays.
TEST(FoldedTextTest, lettersLoseCaseAndAccentsOtherBytesStay) {
    const TFoldCase cases[] = {
        {"Jos\xE9 M\xFCller", "jose muller", "jos\xE9 m\xFCller"},
        {"JOS\xC9 M\xDCLLER", "jose muller", "jos\xE9 m\xFCller"},
        {"Strau\xDF", "strauss", "strau\xDF"},
        {"\xC0\xC1\xC2\xC3\xC4\xC5\xE0\xE5", "aaaaaaaa", "\xE0\xE1\xE2\xE3\xE4\xE5\xE0\xE5"},
        {"\xC6\xE6\x8C\x9C", "aeaeoeoe", "\xE6\xE6\x9C\x9C"},
        {"\xC7\xD1\xD0\xDE\xFE", "cndthth", "\xE7\xF1\xF0\xFE\xFE"},
        {"\xD8\xF8\xD2\xF6", "oooo", "\xF8\xF8\xF2\xF6"},
        {"\x8A\x9A\x8E\x9E\x9F\xFF\xDD", "sszzyyy", "\x9A\x9A\x9E\x9E\xFF\xFF\xFD"},
        {"\xD7\xF7", "\xD7\xF7", "\xD7\xF7"}, // × and ÷ are no letters
        {"O'Neil-Smith, 1 Jan", "o'neil-smith, 1 jan", "o'neil-smith, 1 jan"},
        {"?\x80\xA9", "?\x80\xA9", "?\x80\xA9"},
        {"", "", ""},
    };
    for (const TFoldCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(FoldedText(c.Text), c.Folded);
        EXPECT_EQ(SmallLettersText(c.Text), c.Small);
    }
}

} // namespace
} // namespace tessivar
