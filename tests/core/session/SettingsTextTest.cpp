// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings text in QSettings's INI form: what an earlier version's file
// reads as, what a change leaves of the rest, and the escapes a value takes.
#include "core/session/SettingsText.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tessivar {
namespace {

using namespace std::string_literals;

// Feeds short INI texts to TSettingsText and compares what comes back with literals, byte for
// byte. ValueIn is the way in, parsing a text and asking for one value; AfterSetting is the way
// out, parsing, setting one key and giving back the whole text. Some tests send the output of the
// second through the first, to show that what was written reads back as the same value. Each call
// parses afresh, so the tests share no state beyond this key, whose part before the slash names
// the section. The on and off words are checked by themselves.
const std::string Key = "Readings/PdfFolder";

// An empty result can mean refused text or a key without a readable value. The expectation fails
// the test in the first case, so a case that expects nullopt passes just for the second.
std::optional<std::string> ValueIn(const std::string& text, const std::string& key = Key) {
    const std::optional<TSettingsText> settings = TSettingsText::Parse(text);
    EXPECT_TRUE(settings.has_value()) << text;
    return settings ? settings->Value(key) : std::nullopt;
}

// Returns the complete text and not the changed line, so a comparison also covers every line that
// should have stayed as it was.
std::string AfterSetting(const std::string& text, const std::string& key,
                         const std::string& value) {
    std::optional<TSettingsText> settings = TSettingsText::Parse(text);
    EXPECT_TRUE(settings.has_value()) << text;
    settings->Set(key, value);
    return settings->Text();
}

// A Value of nullopt means that no value is found for the key, while "" means a value that is
// there and empty. The strings are std::string so that they can hold a NUL byte.
struct TReadCase {
    const char* Name;
    std::string Text;
    std::optional<std::string> Value;
};

// Each as QSettings 6.4 reads the same file.
TEST(SettingsText, ReadsAValueAsQSettingsDoes) {
    // Some results need working out. In \x10041 the last four hex digits count, 0041, which is
    // "A". In \101\0x the octal 101 is 65, again "A", and \0 ends at the x, which is no octal
    // digit, leaving a NUL and "x". The expected "\x1f" and "a" are separate literals because a
    // C++ hex escape takes every hex digit that follows and would swallow the "a".
    const TReadCase cases[] = {
        {"plain", "[Readings]\nPdfFolder=/home/ann/My PDFs\n", "/home/ann/My PDFs"},
        {"no line end", "[Readings]\nPdfFolder=x", "x"},
        {"CR LF", "[Readings]\r\nPdfFolder=x\r\n", "x"},
        {"blanks round key and value", "[Readings]\n  PdfFolder =  x y  \n", "x y"},
        {"quoted", "[Readings]\nPdfFolder=\" lead;, \"\n", " lead;, "},
        {"quotes in the middle", "[Readings]\nPdfFolder=\"a\"b\"c\"\n", "abc"},
        {"comment after", "[Readings]\nPdfFolder=x ; a comment\n", "x"},
        {"comment line", "; [Readings]\n[Readings]\n;PdfFolder=y\nPdfFolder=x\n", "x"},
        {"escapes", "[Readings]\nPdfFolder=q\\\"u\\\\o\\tt\\x1f\\x61\n",
         "q\"u\\o\tt\x1f"
         "a"},
        {"octal", "[Readings]\nPdfFolder=\\101\\0x\n", "A\0x"s},
        {"old hex of a wide character", "[Readings]\nPdfFolder=\\x4e2d\n", "中"},
        {"only four hex digits count", "[Readings]\nPdfFolder=\\x10041\n", "A"},
        {"unknown escape", "[Readings]\nPdfFolder=a\\qb\n", "ab"},
        {"continued line", "[Readings]\nPdfFolder=a\\\nb\n", "ab"},
        {"newline in quotes", "[Readings]\nPdfFolder=\"a\nb\"\n", "a\nb"},
        {"UTF-8", "[Readings]\nPdfFolder=/home/王芳/Łódź\n", "/home/王芳/Łódź"},
        {"doubled at", "[Readings]\nPdfFolder=@@at\n", "@at"},
        {"byte array", "[Readings]\nPdfFolder=@ByteArray(/x)\n", "/x"},
        {"an at of no type", "[Readings]\nPdfFolder=@foo\n", "@foo"},
        {"invalid", "[Readings]\nPdfFolder=@Invalid()\n", std::nullopt},
        {"a rectangle", "[Readings]\nPdfFolder=@Rect(1 2 3 4)\n", std::nullopt},
        {"a list", "[Readings]\nPdfFolder=a, b\n", std::nullopt},
        {"empty", "[Readings]\nPdfFolder=\n", ""},
        {"the last of two", "[Readings]\nPdfFolder=1\n[Other]\nx=y\n[Readings]\nPdfFolder=2\n",
         "2"},
        {"another section's", "[readings]\nPdfFolder=x\n", std::nullopt},
        {"outside any section", "PdfFolder=x\n", std::nullopt},
        {"General is no section", "[General]\nReadings\\PdfFolder=x\n", "x"},
        {"escaped section name", "[Read%69ngs]\nPdfFolder=x\n", "x"},
        {"a line of no meaning", "[Readings]\nnonsense\nPdfFolder=x\n", "x"},
    };
    for (const TReadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Compares optionals, so a missing value and an empty one do not pass for each other.
        EXPECT_EQ(ValueIn(c.Text), c.Value);
    }
    // [%General] is a section really called General, so its key is asked for with that prefix.
    // Keys under plain [General] have no prefix, hence the bare "y" below.
    EXPECT_EQ(ValueIn("[%General]\nx=1\n[General]\ny=2\n", "General/x"), "1");
    EXPECT_EQ(ValueIn("[%General]\nx=1\n[General]\ny=2\n", "y"), "2");
}

TEST(SettingsText, WhatIsNoSettingsTextIsRefused) {
    // In turn: a NUL inside a value, a byte that is never valid UTF-8, a section heading without
    // its closing bracket, and the start of a PNG file. The s suffix keeps the NUL bytes, at which
    // a plain literal would end.
    for (const std::string& text :
         {"[Readings]\nPdfFolder=a\0b\n"s, "[Readings]\nPdfFolder=\xff\n"s,
          "[Readings\nPdfFolder=x\n"s, "\x89PNG\r\n\x1a\n\0\0"s}) {
        EXPECT_FALSE(TSettingsText::Parse(text).has_value()) << text;
    }
    // Empty text must parse, because the tests of writing start from it.
    EXPECT_TRUE(TSettingsText::Parse("").has_value());
}

TEST(SettingsText, OnAndOffAsQSettingsReadsThem) {
    // Off is the empty text, "0" and "false" in any mix of case. The list below shows that the
    // whole text has to match: "00" and "false " with its blank are on, and so is "no".
    for (const char* off : {"", "0", "false", "FALSE", "False"}) {
        EXPECT_FALSE(SettingIsOn(off)) << off;
    }
    for (const char* on : {"true", "1", "yes", "no", "00", "false "}) {
        EXPECT_TRUE(SettingIsOn(on)) << on;
    }
    EXPECT_EQ(SettingOnOffText(true), "true");
    EXPECT_EQ(SettingOnOffText(false), "false");
}

// The bytes QSettings 6.4 writes for each value.
TEST(SettingsText, AValueIsWrittenAsQSettingsWritesIt) {
    // Each pair is the value and its written form. A hex digit right after a numeric escape is
    // escaped too, or the reader would take it as part of the number: byte 1 followed by "1" is
    // written \x1\x31, since \x11 would read as a single character. A leading @ is doubled because
    // a single one can open a typed form such as @ByteArray(.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/ann/My PDFs", "/home/ann/My PDFs"},
        {"a;b", "\"a;b\""},
        {"a,b", "\"a,b\""},
        {"a=b", "\"a=b\""},
        {" lead", "\" lead\""},
        {"trail ", "\"trail \""},
        {"q\"uote", "q\\\"uote"},
        {"back\\slash", "back\\\\slash"},
        {"tab\there", "tab\\there"},
        {"nl\nx", "nl\\nx"},
        {"中文/Ł", "中文/Ł"},
        {"@at", "@@at"},
        {"\x01"
         "1",
         "\\x1\\x31"},
        {"\x7f", "\x7f"},
        {"x\x1f"
         "a",
         "x\\x1f\\x61"},
        {"a\0"
         "b"s,
         "a\\0\\x62"},
        {"", ""},
        {"#hash", "#hash"},
        {"[br]", "[br]"},
    };
    for (const auto& [value, written] : cases) {
        SCOPED_TRACE(written);
        const std::string text = AfterSetting("", Key, value);
        EXPECT_EQ(text, "[Readings]\nPdfFolder=" + written + "\n");
        // Matching bytes are not enough; the written form must also give the value back through
        // Parse.
        EXPECT_EQ(ValueIn(text), value);
    }
}

TEST(SettingsText, AChangeRewritesOnlyItsOwnLine) {
    // Mixes both kinds of line end, comments, a list and a line without meaning, so that a writer
    // which normalised any of them would be caught.
    const std::string kept = "; the user's own words\r\n"
                             "[Other]\n"
                             "Unknown=\"kept, as written\"\n"
                             "nonsense line\n"
                             "\n"
                             "[Readings]\n"
                             "CountFromStartOfSpring=true ; chosen once\n"
                             "Later=a, b\n"
                             "PdfFolder=/old\n"
                             "Zeta=\"z\"\n";
    std::string expected = kept;
    // Swaps just the four bytes of "/old". The new value contains a semicolon, so it is expected
    // in quotes.
    expected.replace(expected.find("/old"), 4, "\"/new;\"");
    EXPECT_EQ(AfterSetting(kept, Key, "/new;"), expected);

    // Starts again from the untouched text, so the second change is checked apart from the first.
    // The comment behind the value has to survive it.
    expected = kept;
    expected.replace(expected.find("true"), 4, "false");
    EXPECT_EQ(AfterSetting(kept, "Readings/CountFromStartOfSpring", "false"), expected);
}

// Where QSettings puts a key it adds: in its section by the keys' order, a
// new section after a blank line.
TEST(SettingsText, ANewKeyGoesWhereQSettingsWouldPutIt) {
    const struct {
        const char* Name;
        // This Key is the member, filled per case; where a row below says Key, it means the
        // constant at the top.
        std::string Before, Key, After;
    } cases[] = {
        {"an empty file", "", "Readings/CountFromStartOfSpring",
         "[Readings]\nCountFromStartOfSpring=v\n"},
        {"after a key before it", "[Readings]\nCountFromStartOfSpring=true\n", Key,
         "[Readings]\nCountFromStartOfSpring=true\nPdfFolder=v\n"},
        {"before a key after it", "[Readings]\nPdfFolder=/x\n", "Readings/CountFromStartOfSpring",
         "[Readings]\nCountFromStartOfSpring=v\nPdfFolder=/x\n"},
        {"in its section, not after the blank line",
         "[Readings]\nCountFromStartOfSpring=true\n\n[Zeta]\nz=1\n", Key,
         "[Readings]\nCountFromStartOfSpring=true\nPdfFolder=v\n\n[Zeta]\nz=1\n"},
        {"a last line without its end", "[Readings]\nCountFromStartOfSpring=true", Key,
         "[Readings]\nCountFromStartOfSpring=true\nPdfFolder=v\n"},
        {"a new section", "[Alpha]\na=1\n", Key, "[Alpha]\na=1\n\n[Readings]\nPdfFolder=v\n"},
        {"a new section after a blank line", "[Alpha]\na=1\n\n", Key,
         "[Alpha]\na=1\n\n[Readings]\nPdfFolder=v\n"},
        {"a new section after a line without its end", "a=1", Key,
         "a=1\n\n[Readings]\nPdfFolder=v\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // "v" needs neither quotes nor escapes, so a difference here comes from placement or line
        // ends.
        EXPECT_EQ(AfterSetting(c.Before, c.Key, "v"), c.After);
    }
}

// A last line without its end, which what is added after it would join: an
// open quote is closed, keeping its text; a lone "\\" at the end, which stood
// for itself, now escapes a line end of its own.
TEST(SettingsText, ALastLineLeftOpenStaysApartFromTheNewKey) {
    // Each pair is a text and what its key "a" must still read as afterwards. In the first, the
    // open quote takes in the semicolon and the line end, so both belong to the value.
    const std::pair<std::string, std::string> cases[] = {
        {"a=\"x ; y\n", "x ; y\n"}, {"a=\"x\\", "x"},   {"a=x\\", "x"},
        {"a=x\\\r", "x"},           {"a=x\\\r\n", "x"},
    };
    for (const auto& [text, before] : cases) {
        SCOPED_TRACE(text);
        const std::string after = AfterSetting(text, Key, "/new");
        // If the old line ran on into the added lines, the new key would be lost to it, or "a"
        // would grow; the two checks catch one each.
        EXPECT_EQ(ValueIn(after), "/new");
        EXPECT_EQ(ValueIn(after, "a"), before);
    }
}

} // namespace
} // namespace tessivar
