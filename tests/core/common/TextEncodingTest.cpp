// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/TextEncoding.h"

#include <gtest/gtest.h>
#include <string>

namespace tessivar {
namespace {

// Checks how text held as plain bytes, with no mark of its encoding, is read and written. The
// bytes themselves decide: a string that is valid UTF-8 throughout and has a multi-byte sequence
// is UTF-8, anything else is Windows-1252. DecodedText reads by that rule, StoredText must choose
// bytes that the rule reads back as the same text, and Utf8Text gives either form as UTF-8.
TEST(ReadsAsUtf8, OnlyValidUtf8WithAMultiByteSequence) {
    const struct {
        const char* Why;
        // A hex escape swallows every hex digit after it, so a literal is split where a letter
        // such as A follows one.
        std::string Bytes;
        bool Utf8;
    } cases[] = {
        {"empty", "", false},
        {"ASCII alone", "Ann Lee", false},
        {"two bytes", "\xC3\xA9mile", true},
        {"three bytes", "\xE7\x8E\x8B\xE8\x8A\xB3", true},
        {"four bytes", "\xF0\xA0\x80\x80", true},
        {"Windows-1252 e acute", "\xE9mile", false},
        {"Windows-1252 capital then small", "\xC9milie \xC0nna", false},
        {"one good sequence and a stray byte", "\xC3\xA9 \xE9", false},
        {"cut short at the end", "Ann\xC3", false},
        {"cut short before ASCII",
         "\xE7\x8E"
         "A",
         false},
        {"a continuation byte alone", "\x80uro", false},
        {"overlong form of '/'", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"a surrogate", "\xED\xA0\x80", false},
        {"above U+10FFFF", "\xF4\x90\x80\x80", false},
        {"no lead of five bytes", "\xF8\x88\x80\x80\x80", false},
        {"the highest code point", "\xF4\x8F\xBF\xBF", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReadsAsUtf8(c.Bytes), c.Utf8) << c.Why;
    }
}

// One stray byte turns the whole string to Windows-1252: C3 A9 20 E9 gives four characters, not an
// e acute from its first two bytes. Byte 81, which has no letter there, becomes U+0081.
TEST(DecodedText, ReadsEachFormByItsRule) {
    const struct {
        std::string Bytes;
        std::u32string Text;
    } cases[] = {
        {"Ann", U"Ann"},
        {"\xC9mile", U"\u00C9mile"},
        {"\x80\x81\x8A\x9F\xFF", U"\u20AC\u0081\u0160\u0178\u00FF"},
        {"\xC3\xA9mile", U"\u00E9mile"},
        {"\xC5\x81ukasz", U"\u0141ukasz"},
        {"\xE7\x8E\x8B\xE8\x8A\xB3", U"\u738B\u82B3"},
        {"\xC3\xA9 \xE9", U"\u00C3\u00A9 \u00E9"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecodedText(c.Bytes), c.Text) << testing::PrintToString(c.Bytes);
    }
}

// What the original program wrote stays byte for byte: each single byte, and
// so every name of Windows-1252 letters that does not pass for UTF-8, comes
// back as itself.
TEST(StoredText, KeepsWindows1252BytesAsTheyWere) {
    // A lone byte is never a multi-byte sequence, so each goes through Windows-1252, including
    // those without a letter.
    for (int byte = 1; byte < 256; ++byte) {
        const std::string bytes(1, static_cast<char>(byte));
        EXPECT_EQ(StoredText(DecodedText(bytes)), bytes) << byte;
    }
    for (const std::string bytes : {"Zevo Dodo", "Jos\xE9 M\xFCller", "\x8A\x8C\x8E\x9F\xFF"}) {
        EXPECT_EQ(StoredText(DecodedText(bytes)), bytes);
    }
}

// Single bytes are used only if every character has one and the result does not pass for UTF-8.
// U+00C3 U+0160 would give C3 8A, which reads as U+00CA, so it is stored as UTF-8.
TEST(StoredText, TakesUtf8OnlyWhereWindows1252CannotSayIt) {
    const struct {
        const char* Why;
        std::u32string Text;
        std::string Bytes;
    } cases[] = {
        {"ASCII", U"Ann", "Ann"},
        {"Windows-1252", U"\u00C9mile \u0160", "\xC9mile \x8A"},
        {"Chinese", U"\u738B\u82B3", "\xE7\x8E\x8B\xE8\x8A\xB3"},
        {"Polish", U"\u0141ukasz", "\xC5\x81ukasz"},
        {"Greek", U"\u039D\u03AF\u03BA\u03BF\u03C2", "\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82"},
        {"one letter beyond makes the whole name UTF-8", U"\u00C9mile \u0141",
         "\xC3\x89mile \xC5\x81"},
        {"Windows-1252 bytes C3 8A would read as another letter", U"\u00C3\u0160",
         "\xC3\x83\xC5\xA0"},
        {"beyond the BMP", U"\U00020000", "\xF0\xA0\x80\x80"},
    };
    for (const auto& c : cases) {
        const std::string stored = StoredText(c.Text);
        EXPECT_EQ(stored, c.Bytes) << c.Why;
        EXPECT_EQ(DecodedText(stored), c.Text) << c.Why;
    }
}

TEST(Utf8Text, GivesBothFormsInUtf8) {
    EXPECT_EQ(Utf8Text("Ann"), "Ann");
    EXPECT_EQ(Utf8Text("\xC9mile \x80"), "\xC3\x89mile \xE2\x82\xAC");
    // Already UTF-8, so it must not be encoded a second time.
    EXPECT_EQ(Utf8Text("\xE7\x8E\x8B"), "\xE7\x8E\x8B");
    EXPECT_EQ(Utf8Text("\x81"), "\xC2\x81");
}

} // namespace
} // namespace tessivar
