// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/FieldRules.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace tessivar {
namespace {

struct TRuleCase {
    std::string Text;
    bool Accepted;
};

void ExpectRule(bool (*rule)(std::string_view), std::initializer_list<TRuleCase> cases) {
    for (const TRuleCase& c : cases) {
        EXPECT_EQ(rule(c.Text), c.Accepted) << testing::PrintToString(c.Text);
    }
}

const std::string ThirtyNines(30, '9');
const std::string ZerosThenSeven = std::string(30, '0') + "7";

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
                             });
}

// Every byte but the NUL, alone and after a name: exactly the blank, the full
// stop, the hyphen, the apostrophe, the digits, the letters A to Z and a to z,
// and the letters of Windows-1252 pass; a blank alone is no name.
TEST(ValidateName, TakesExactlyTheNameBytes) {
    const auto isLetter = [](int code) {
        return (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') ||
               (code >= 0xC0 && code <= 0xFF && code != 0xD7 && code != 0xF7) || code == 0x8A ||
               code == 0x8C || code == 0x8E || code == 0x9A || code == 0x9C || code == 0x9E ||
               code == 0x9F;
    };
    for (int code = 1; code <= 255; ++code) {
        const bool inSet = code == ' ' || code == '.' || code == '-' || code == '\'' ||
                           (code >= '0' && code <= '9') || isLetter(code);
        const std::string text(1, static_cast<char>(code));
        EXPECT_EQ(ValidateName(text), inSet && code != ' ') << "code " << code;
        EXPECT_EQ(ValidateName("Ann" + text), inSet) << "code " << code;
    }
}

// The first byte no name may hold is told before a missing name, as the
// characters are looked at before the length.
TEST(CheckName, TellsTheFaultAndTheFirstRefusedByte) {
    using TFault = TNameCheck::TFault;
    const struct {
        std::string Text;
        TFault Fault;
        std::size_t Position;
    } cases[] = {
        {"Ann", TFault::None, 0},
        {"", TFault::Missing, 0},
        {"    ", TFault::Missing, 0},
        {std::string("\0Ann", 4), TFault::Missing, 0},
        {"Smith, J", TFault::Character, 5},
        {" ,", TFault::Character, 1},
        {"Ann??", TFault::Character, 3},
        {"\x80uro", TFault::Character, 0},
        {std::string("Ann\0,", 5), TFault::None, 0},
    };
    for (const auto& c : cases) {
        const TNameCheck check = CheckName(c.Text);
        EXPECT_EQ(check.Fault, c.Fault) << testing::PrintToString(c.Text);
        if (c.Fault == TFault::Character) {
            EXPECT_EQ(check.Position, c.Position) << testing::PrintToString(c.Text);
        }
    }
}

TEST(TrimmedName, DropsOnlyTheBlanksAroundTheName) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Ann", "Ann"}, {"  Ann", "Ann"}, {"Ann  ", "Ann"},       {" Jo  Ann ", "Jo  Ann"},
        {"   ", ""},    {"", ""},         {"\tAnn\t", "\tAnn\t"},
    };
    for (const auto& [text, trimmed] : cases) {
        EXPECT_EQ(TrimmedName(text), trimmed) << testing::PrintToString(text);
    }
}

// a to z and the Windows-1252 pairs; the sharp s, the signs and every other
// byte have no capital of their own.
TEST(NameLetterUpper, PairsSmallLettersWithTheirCapitals) {
    const std::pair<int, int> pairs[] = {
        {'a', 'A'},   {'z', 'Z'},   {0xE0, 0xC0}, {0xE9, 0xC9}, {0xFE, 0xDE},
        {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F},
    };
    for (const auto& [small, capital] : pairs) {
        EXPECT_EQ(NameLetterUpper(static_cast<unsigned char>(small)), capital) << small;
        EXPECT_EQ(NameLetterUpper(static_cast<unsigned char>(capital)), capital) << capital;
    }
    for (int same : {0xDF, 0xF7, 0xD7, int{'-'}, int{'\''}, int{'1'}, 0xB5, 0x80}) {
        EXPECT_EQ(NameLetterUpper(static_cast<unsigned char>(same)), same) << same;
    }
}

TEST(DaysInMonth, FollowsTheGregorianCalendar) {
    const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        EXPECT_EQ(DaysInMonth(month, 1985), days[month - 1]) << month;
        EXPECT_EQ(DaysInMonth(month, 1984), month == 2 ? 29 : days[month - 1]) << month;
    }
    const std::pair<int, int> februaries[] = {
        {1900, 28}, {2000, 29}, {2100, 28}, {2400, 29}, {1996, 29}, {1000, 28}, {9996, 29},
    };
    for (const auto& [year, count] : februaries) {
        EXPECT_EQ(DaysInMonth(2, year), count) << year;
    }
}

TEST(ValidateDate, TakesOnlyDaysTheirMonthHas) {
    const struct {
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
    EXPECT_EQ(FieldNumber("", 99), 0);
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
        const std::string text(1, static_cast<char>(code));
        EXPECT_FALSE(ValidateDay("1" + text)) << "code " << code;
        EXPECT_FALSE(ValidateMonth(text + "1")) << "code " << code;
        EXPECT_FALSE(ValidateYear("19" + text + "9")) << "code " << code;
    }
}

} // namespace
} // namespace tessivar
