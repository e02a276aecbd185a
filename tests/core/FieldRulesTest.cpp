// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/FieldRules.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <string_view>

namespace tessivar {
namespace {

// Text owns its bytes, so a case can be built from a temporary such as std::string(80, 'z'). A
// literal is taken up to its first NUL.
struct TRuleCase {
    std::string Text;
    bool Accepted;
};

// Takes any rule with this signature. A failed case does not stop the rest, and PrintToString
// quotes the text and escapes unprintable bytes, so "5 " and "\xB9" can be told from their
// neighbours in the message.
void ExpectRule(bool (*rule)(std::string_view), std::initializer_list<TRuleCase> cases) {
    for (const TRuleCase& c : cases) {
        EXPECT_EQ(rule(c.Text), c.Accepted) << testing::PrintToString(c.Text);
    }
}

// Far more digits than a 64-bit integer holds, so a rule that let its number wrap round could land
// in range by accident.
const std::string ThirtyNines(30, '9');
// 31 characters with the value 7: it is the value that decides, not the length.
const std::string ZerosThenSeven = std::string(30, '0') + "7";

// The refused texts include forms that common number parsers take, such as a sign or a leading
// blank. "$1F" is refused although 1F is 31 in hexadecimal, and "\xB9" is the superscript one of
// Windows-1252, not a digit. The rule sees the day alone, so 31 passes whatever the month.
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

// Both ends of the range are tested with their outer neighbours: 0 and 1, 12 and 13. A leading
// zero is allowed.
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

// "0999" has four digits but the value 999, so counting digits is not enough; "10000" is the first
// value too large.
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

// The rule looks at which characters occur, not at whether they make a name: blanks alone or a
// single full stop pass, while the empty text fails. In "\xC9mile" the escape ends at the m, which
// is not a hexadecimal digit.
TEST(ValidateName, AcceptsLettersDigitsBlanksAndFullStops) {
    ExpectRule(ValidateName, {
                                 {"   ", true},
                                 {"J. R. Smith 3rd", true},
                                 {"Zevo Dodo", true},
                                 {".", true},
                                 {std::string(80, 'z'), true},
                                 {"", false},
                                 {"Mary-Jane", false},
                                 {"O'Neil", false},
                                 {"Smith, J", false},
                                 {"Ren\xE9", false},
                                 {"\xC9mile", false},
                                 {"Ann\tLee", false},
                                 {"Ann\r\n", false},
                             });
}

// Every byte but the NUL, alone: exactly the blank, the full stop, the digits
// and the letters A to Z and a to z pass.
TEST(ValidateName, RefusesEveryOtherSingleByte) {
    for (int code = 1; code <= 255; ++code) {
        // The ranges are spelled out because isalnum depends on the locale and could let in
        // letters above 127.
        const bool inSet = code == ' ' || code == '.' || (code >= '0' && code <= '9') ||
                           (code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z');
        const std::string text(1, static_cast<char>(code));
        EXPECT_EQ(ValidateName(text), inSet) << "code " << code;
        // The same byte after valid letters, so a rule that checked just the first character would
        // be caught.
        EXPECT_EQ(ValidateName("Ann" + text), inSet) << "code " << code;
    }
}

TEST(DateRules, RefuseEveryNonDigitByte) {
    for (int code = 1; code <= 255; ++code) {
        if (code >= '0' && code <= '9') {
            continue;
        }
        const std::string text(1, static_cast<char>(code));
        // The odd byte stands last in the day, first in the month and inside the year, so
        // different positions are covered. The texts keep a valid length, two characters or four,
        // which leaves the byte itself as the reason for refusal. The digits' neighbours '/' (47)
        // and ':' (58) are among those tried.
        EXPECT_FALSE(ValidateDay("1" + text)) << "code " << code;
        EXPECT_FALSE(ValidateMonth(text + "1")) << "code " << code;
        EXPECT_FALSE(ValidateYear("19" + text + "9")) << "code " << code;
    }
}

} // namespace
} // namespace tessivar
