// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/FieldRules.h"

#include "core/rules/UnicodeLetters.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

namespace tessivar {
namespace {

// Pins down which texts the day, month, year and name rules accept, and how the helpers beside
// them read numbers, trim names, find capitals and count the days of a month. The single-field
// rules share one path: a table of rows goes to ExpectRule, which calls the rule on each text and
// compares the answer. The day rule knows no month, so 31 passes it, and ValidateDate is tested
// apart for whether the month has that day. Two loops try byte values one by one, to catch what
// the tables leave out.
struct TRuleCase {
    std::string Text;
    bool Accepted;
};

// A failed row does not end the loop, so one run shows all the wrong rows. PrintToString writes
// bytes such as 0xB9 or a tab as escapes, which keeps the failing text readable in the message.
void ExpectRule(bool (*rule)(std::string_view), std::initializer_list<TRuleCase> cases) {
    for (const TRuleCase& c : cases) {
        EXPECT_EQ(rule(c.Text), c.Accepted) << testing::PrintToString(c.Text);
    }
}

// Far beyond what 64 bits hold: a rule that added up all the digits before checking the range
// would overflow, and the answer must still be a refusal.
const std::string ThirtyNines(30, '9');
// 31 characters long but worth 7: the value decides, not the length, so a rule must not refuse it
// for being long.
const std::string ZerosThenSeven = std::string(30, '0') + "7";

// The refused rows include forms that some number parsers take: a sign, a blank before the digits,
// and $1F, which is 31 in Pascal's hexadecimal notation. The byte 0xB9 is a superscript one in
// Windows-1252, but no ASCII digit.
TEST(ValidateDay, AcceptsOneToThirtyOneInDigitsOnly) {
    ExpectRule(ValidateDay, {
                                {"1", true},
                                {"01", true},
                                {"09", true},
                                {"31", true},
                                {"10", true},
                                {"0", false},
                                {"00", false},
                                {"32", false},
                                {"99", false},
                                {"1a", false},
                                {"+5", false},
                                {"-5", false},
                                {" 5", false},
                                {"5 ", false},
                                {"", false},
                                {"$1F", false},
                                {"\xB9", false},
                                {ThirtyNines, false},
                                {ZerosThenSeven, true},
                            });
}

TEST(ValidateMonth, AcceptsOneToTwelveInDigitsOnly) {
    ExpectRule(ValidateMonth, {
                                  {"1", true},
                                  {"01", true},
                                  {"12", true},
                                  {"0", false},
                                  {"00", false},
                                  {"13", false},
                                  {"", false},
                                  {"1 ", false},
                                  {"+1", false},
                                  {"x", false},
                                  {ThirtyNines, false},
                              });
}

// The value must be in range, not just the digit count: 0999 has four digits and is refused as 999
// is.
TEST(ValidateYear, AcceptsOneThousandToNineNineNineNineInDigitsOnly) {
    ExpectRule(ValidateYear, {
                                 {"1000", true},
                                 {"1999", true},
                                 {"9999", true},
                                 {"999", false},
                                 {"0999", false},
                                 {"19a9", false},
                                 {"", false},
                                 {"10000", false},
                                 {"+1999", false},
                                 {" 1999", false},
                                 {"1999 ", false},
                                 {ThirtyNines, false},
                             });
}

// Text that is not valid UTF-8 is judged as Windows-1252: in "Jos\xE9 M" the byte 0xE9 would open
// a longer UTF-8 character, but a blank follows. The literals with 0xD7 and 0xF7 are split before
// the B because a hexadecimal escape takes every hexadecimal digit after it and would swallow that
// letter.
TEST(ValidateName, AcceptsNamesAsPeopleWriteThem) {
    ExpectRule(ValidateName, {
                                 {"J. R. Smith 3rd", true},
                                 {"Zevo Dodo", true},
                                 {".", true},
                                 {std::string(80, 'z'), true},
                                 {"Mary-Jane", true},
                                 {"O'Neil", true},
                                 {"Anne-Marie O'Neil", true},
                                 {"Jos\xE9 M\xFCller", true},
                                 {"\xC9mile", true},
                                 {"\x8A\x8C\x8E\x9A\x9C\x9E\x9F", true},
                                 {std::string(80, '\xE9'), true},
                                 {"  Ann  ", true},
                                 {"", false},
                                 {"   ", false},
                                 {"Smith, J", false},
                                 {"Ann\tLee", false},
                                 {"Ann\r\n", false},
                                 {"Ann?", false},
                                 {"A\xD7"
                                  "B",
                                  false},
                                 {"A\xF7"
                                  "B",
                                  false},
                                 // UTF-8: letters and marks of any script, and
                                 // still no comma, symbol or invisible blank.
                                 {"\u738B\u82B3", true},
                                 {"\u0141ukasz Dvo\u0159\u00E1k", true},
                                 {"\u039D\u03AF\u03BA\u03BF\u03C2 "
                                  "\u03A0\u03B1\u03C0\u03AC\u03C2",
                                  true},
                                 {"\u0926\u0947\u0935\u093F", true},
                                 {"Jose\u0301", true},
                                 {"\u0661\u0662", true},
                                 {"O\u2019Neil", false},
                                 {"\u738B, \u82B3", false},
                                 {"Ann \u20AC", false},
                                 {"Ann \U0001F600", false},
                                 {"Ann\u00A0Lee", false},
                                 {"Ann\u200BLee", false},
                                 {"\u738B\u2028\u82B3", false},
                             });
}

// Every byte but the NUL, alone and after a name (Windows-1252, as no byte
// alone is UTF-8 of more than one): exactly the blank, the full stop, the
// hyphen, the apostrophe, the digits, the letters A to Z and a to z, and the
// letters of Windows-1252 pass, among them f with hook, the modifier
// circumflex, the ordinal indicators and micro; a blank alone is no name.
TEST(ValidateName, TakesExactlyTheNameBytes) {
    const auto isLetter = [](int code) {
        // Only the letters below 0xC0 need listing; the range test further down takes those from
        // 0xC0 up, without the multiplication sign 0xD7 and the division sign 0xF7 that lie among
        // them.
        constexpr int OtherLetters[] = {0x83, 0x88, 0x8A, 0x8C, 0x8E, 0x9A,
                                        0x9C, 0x9E, 0x9F, 0xAA, 0xB5, 0xBA};
        return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
               (code >= 0xC0 && code <= 0xFF && code != 0xD7 && code != 0xF7) ||
               std::find(std::begin(OtherLetters), std::end(OtherLetters), code) !=
                   std::end(OtherLetters);
    };
    // Starts at 1 because a NUL ends the name instead of being refused: in the CheckName rows a
    // comma after a NUL is no fault.
    for (int code = 1; code <= 255; ++code) {
        const bool inSet = code == ' ' || code == '.' || code == '-' || code == '\'' ||
                           (code >= '0' && code <= '9') || isLetter(code);
        const std::string text(1, static_cast<char>(code));
        // The blank is the one byte whose two answers differ: alone it leaves no name, after "Ann"
        // it is accepted.
        EXPECT_EQ(ValidateName(text), inSet && code != ' ') << "code " << code;
        EXPECT_EQ(ValidateName("Ann" + text), inSet) << "code " << code;
    }
}

// The first character no name may hold is told before a missing name, as the
// characters are looked at before the length; in UTF-8 the character, not
// one of its bytes.
TEST(CheckName, TellsTheFaultAndTheFirstRefusedCharacter) {
    using TFault = TNameCheck::TFault;
    // The rows with a NUL inside give their length, as a std::string made from the bare literal
    // would stop at the NUL and never hold the bytes after it.
    const struct {
        std::string Text;
        TFault Fault;
        char32_t Character;
    } cases[] = {
        {"Ann", TFault::None, 0},
        {"", TFault::Missing, 0},
        {"    ", TFault::Missing, 0},
        {std::string("\0Ann", 4), TFault::Missing, 0},
        {"Smith, J", TFault::Character, U','},
        {" ,", TFault::Character, U','},
        {"Ann??", TFault::Character, U'?'},
        {"\x80uro", TFault::Character, U'\u20AC'},
        {"\u738B\u82B3 \u2603", TFault::Character, U'\u2603'},
        {"\u0141ukasz\tD", TFault::Character, U'\t'},
        {std::string("Ann\0,", 5), TFault::None, 0},
    };
    for (const auto& c : cases) {
        const TNameCheck check = CheckName(c.Text);
        EXPECT_EQ(check.Fault, c.Fault) << testing::PrintToString(c.Text);
        // The other rows hold 0 only as a filler, so the character is compared just where a
        // character is the fault. The byte 0x80, for one, must be reported as U+20AC, the euro
        // sign, and not as its byte value.
        if (c.Fault == TFault::Character) {
            EXPECT_EQ(check.Character, c.Character) << testing::PrintToString(c.Text);
        }
    }
}

TEST(TrimmedName, DropsOnlyTheBlanksAroundTheName) {
    // Only the blank is dropped: tabs at the ends stay, and so do the two blanks inside " Jo  Ann
    // ". Text of nothing but blanks becomes empty.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Ann", "Ann"}, {"  Ann", "Ann"}, {"Ann  ", "Ann"},       {" Jo  Ann ", "Jo  Ann"},
        {"   ", ""},    {"", ""},         {"\tAnn\t", "\tAnn\t"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(TrimmedName(text), trimmed) << testing::PrintToString(text);
    }
}

// a to z, the Windows-1252 pairs and those of other scripts, also where a
// script alternates small and capital letters (Latin Extended-A, Cyrillic's
// later letters) or has two small forms (Greek sigma); the sharp s, signs,
// digits and Chinese have no capital of their own.
TEST(CapitalOf, PairsSmallLettersWithTheirCapitals) {
    const std::pair<char32_t, char32_t> pairs[] = {
        {U'a', U'A'},           {U'z', U'Z'},           {U'\u00E0', U'\u00C0'},
        {U'\u00E9', U'\u00C9'}, {U'\u00FE', U'\u00DE'}, {U'\u0161', U'\u0160'},
        {U'\u0153', U'\u0152'}, {U'\u017E', U'\u017D'}, {U'\u00FF', U'\u0178'},
        {U'\u0142', U'\u0141'}, {U'\u0159', U'\u0158'}, {U'\u0101', U'\u0100'},
        {U'\u03B1', U'\u0391'}, {U'\u03C3', U'\u03A3'}, {U'\u03C2', U'\u03A3'},
        {U'\u03AF', U'\u038A'}, {U'\u0436', U'\u0416'}, {U'\u0463', U'\u0462'},
        {U'\u0561', U'\u0531'}, {U'\uFF41', U'\uFF21'}, {U'\U00010428', U'\U00010400'},
    };
    for (const auto& [small, capital] : pairs) {
        EXPECT_EQ(CapitalOf(small), capital) << static_cast<unsigned>(small);
        // A capital must map to itself, so applying CapitalOf twice changes nothing more. The
        // mapping cannot be undone, since U+03C3 and U+03C2 both give U+03A3.
        EXPECT_EQ(CapitalOf(capital), capital) << static_cast<unsigned>(capital);
    }
    // These catch shortcuts: taking 0x20 from the division sign U+00F7 would give the
    // multiplication sign U+00D7, and U+0102 is already a capital although it follows the small
    // U+0101. U+10FFFF is the last code point there is.
    for (char32_t same : {U'\u00DF', U'\u00F7', U'\u00D7', U'-', U'\'', U'1', U'\u738B', U'\u0102',
                          U'\u0939', U'\U0010FFFF'}) {
        EXPECT_EQ(CapitalOf(same), same) << static_cast<unsigned>(same);
    }
}

TEST(DaysInMonth, FollowsTheGregorianCalendar) {
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(DaysInMonth(month, 1985), days[month - 1]) << month;
        // 1984 is a leap year and 1985 is not, so the two may differ in February alone.
        EXPECT_EQ(DaysInMonth(month, 1984), month == 2 ? 29 : days[month - 1]) << month;
    }
    // Years divisible by 100 are leap years only when 400 divides them too: 1900, 2100 and 1000
    // have 28 days, 2000 and 2400 have 29. The rule is also applied to years before the Gregorian
    // calendar began, so 1000 is not a leap year here.
    const std::pair<int, int> februaries[] = {
        {1900, 28}, {2000, 29}, {2100, 28}, {2400, 29}, {1996, 29}, {1000, 28}, {9996, 29},
    };
    for (const auto& [year, count] : februaries) {
        EXPECT_EQ(DaysInMonth(2, year), count) << year;
    }
}

TEST(ValidateDate, TakesOnlyDaysTheirMonthHas) {
    const struct {
        // Declared in the order ValidateDate takes its arguments, day first.
        const char *Day, *Month, *Year;
        bool Accepted;
    } cases[] = {
        {"31", "1", "1985", true},  {"31", "4", "1985", false}, {"30", "04", "1985", true},
        {"31", "6", "1985", false}, {"31", "9", "1985", false}, {"31", "11", "1985", false},
        {"31", "12", "1985", true}, {"30", "2", "1984", false}, {"29", "02", "1984", true},
        {"29", "2", "1985", false}, {"29", "2", "1900", false}, {"29", "2", "2000", true},
        {"28", "2", "1900", true},  {"01", "02", "1985", true}, {"31", "02", "1985", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ValidateDate(c.Day, c.Month, c.Year), c.Accepted)
            << c.Day << "/" << c.Month << "/" << c.Year;
    }
}

TEST(FieldNumber, ReadsDigitsOnlyAndStopsAboveTheBound) {
    EXPECT_EQ(FieldNumber("07", 99), 7);
    // An empty field reads as 0 and not as -1, so a caller that must tell it from a written zero
    // has to look at the text.
    EXPECT_EQ(FieldNumber("", 99), 0);
    // -1 stands both for a number above the bound and for a character that is no digit, so the
    // result does not tell which it was.
    EXPECT_EQ(FieldNumber("100", 99), -1);
    EXPECT_EQ(FieldNumber("1a", 99), -1);
    EXPECT_EQ(FieldNumber(ThirtyNines, 9999), -1);
    EXPECT_EQ(FieldNumber(ZerosThenSeven, 9), 7);
}

TEST(DateRules, RefuseEveryNonDigitByte) {
    for (int code = 1; code <= 255; ++code) {
        if (code >= '0' && code <= '9') {
            continue;
        }
        // The byte is put last in the day, first in the month and inside the year. What surrounds
        // it would be in range or of the right length, so the byte itself has to be what is
        // refused.
        const std::string text(1, static_cast<char>(code));
        EXPECT_FALSE(ValidateDay("1" + text)) << "code " << code;
        EXPECT_FALSE(ValidateMonth(text + "1")) << "code " << code;
        EXPECT_FALSE(ValidateYear("19" + text + "9")) << "code " << code;
    }
}

} // namespace
} // namespace tessivar
