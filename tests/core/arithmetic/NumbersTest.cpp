// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arithmetic/Numbers.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace tessivar {
namespace {

using namespace std::string_view_literals;

TEST(DigitSum, CountsExactlyTheDecimalDigitsWhereverTheyStand) {
    struct Case {
        std::string_view Text;
        int Sum;
    };
    // Signs, spaces, letters and bytes above 0x7F add nothing, so "$3E8" gives 3 + 8 = 11 and is
    // not read as a hexadecimal number. The last text needs the sv suffix: it keeps the full
    // length, whereas a plain literal would already end at the NUL and the case would test
    // nothing.
    const Case cases[] = {
        {"", 0},
        {"0", 0},
        {"1999", 28},
        {"+12", 3},
        {"-12", 3},
        {"$3E8", 11},
        {" 7", 7},
        {"7 ", 7},
        {"   ", 0},
        {"+-$", 0},
        {"abcXYZ", 0},
        {"9999", 36},
        {"\xB2\xB3\xB9", 0},
        {"1\xFF+2", 3},
        // Digits behind a NUL are not part of the text.
        {"12\0 34"sv, 3},
    };
    for (const Case& c : cases) {
        // PrintToString escapes the NUL and the bytes that can't be printed, so the trace stays
        // readable.
        SCOPED_TRACE(testing::PrintToString(std::string(c.Text)));
        EXPECT_EQ(DigitSum(c.Text), c.Sum);
    }
}

TEST(ReduceOnce, ReplacesAValueAboveNineByItsDigitSumOneTimeOnly) {
    struct Case {
        std::int16_t Value;
        std::int16_t Reduced;
    };
    // A result above nine stays as it is: 19 gives 10, not 1, and 29 gives 11. Values up to nine,
    // negative ones included, pass through unchanged, and 32767 gives 3 + 2 + 7 + 6 + 7 = 25.
    const Case cases[] = {
        {19, 10}, {28, 10}, {29, 11}, {48, 12}, {49, 13}, {55, 10},
        {10, 1},  {9, 9},   {1, 1},   {0, 0},   {-5, -5}, {32767, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        EXPECT_EQ(ReduceOnce(c.Value), c.Reduced);
    }
}

// Kua number by the reduced year digit sum c (index), for each gender rule.
constexpr std::array<std::int16_t, 12> MaleKuaByC = {2, 1, 9, 8, 7, 6, 2, 4, 3, 2, 1, 0};
// Twelve entries are enough, because a four-digit year has a digit sum of at most 36 and one
// reduction of that gives at most 11, from 29. Entry 0 is reached by texts without digits, not by
// a year from 1000 to 9999.
constexpr std::array<std::int16_t, 12> FemaleKuaByC = {4, 8, 6, 7, 8, 9, 1, 2, 3, 4, 8, 6};

// Computes the index by plain arithmetic, without DigitSum or ReduceOnce, so that an error in
// those can't cancel out. The year 1999 gives 28 and then 10, which selects male 1 and female 8.
// Tens and units suffice for the reduction since the sum has at most two digits.
int ReducedYearDigitSum(int year) {
    const int sum = year / 1000 + year / 100 % 10 + year / 10 % 10 + year % 10;
    return sum > 9 ? sum / 10 + sum % 10 : sum;
}

TEST(KuaNumber, FollowsTheMappingForEveryFourDigitYear) {
    // Any flag but exactly 1 takes the female rule.
    constexpr std::uint16_t FemaleFlags[] = {0, 2, 0x0100, 0x0101, 0xFFFF};
    // The ASSERTs in this loop end the test at the first wrong year, which avoids thousands of
    // repeated failures.
    for (int year = 1000; year <= 9999; ++year) {
        const std::string text = std::to_string(year);
        const auto c = static_cast<std::size_t>(ReducedYearDigitSum(year));
        const std::int16_t male = KuaNumber(text, 1);
        ASSERT_EQ(male, MaleKuaByC[c]) << "year " << year;
        ASSERT_NE(male, 5) << "year " << year;
        // The flag 0x0101 has 1 in its low byte, so code that looked at that byte alone would
        // wrongly take the male rule.
        for (const std::uint16_t flag : FemaleFlags) {
            const std::int16_t female = KuaNumber(text, flag);
            ASSERT_EQ(female, FemaleKuaByC[c]) << "year " << year << ", Male flag " << flag;
            ASSERT_NE(female, 5) << "year " << year;
        }
    }
}

TEST(KuaNumber, AYearTextWithoutDigitsTakesTheRowForZero) {
    for (const std::string_view year : {""sv, "abcd"sv, "  "sv}) {
        SCOPED_TRACE(std::string(year));
        // No digits means a sum of 0, which gives 2 for the male rule and 4 for the female one.
        EXPECT_EQ(KuaNumber(year, 1), MaleKuaByC[0]);
        EXPECT_EQ(KuaNumber(year, 0), FemaleKuaByC[0]);
    }
}

TEST(KuaNumber, WorkedExamplesWithTrigrams) {
    struct Case {
        std::string_view Year;
        std::int16_t MaleKua;
        std::string_view MaleTrigram;
        std::int16_t FemaleKua;
        std::string_view FemaleTrigram;
    };
    // The year 2999 is the special row: its sum 29 reduces to 11, where the male rule gives 0, a
    // number without a trigram, so the name is empty. The female rule still gives 6.
    const Case cases[] = {
        {"1900", 1, "Kan", 8, "Gen"}, {"1936", 1, "Kan", 8, "Gen"}, {"1950", 2, "Kun", 1, "Kan"},
        {"1955", 9, "Li", 6, "Qian"}, {"1969", 4, "Xun", 2, "Kun"}, {"1975", 7, "Dui", 8, "Gen"},
        {"1989", 2, "Kun", 4, "Xun"}, {"1999", 1, "Kan", 8, "Gen"}, {"2000", 9, "Li", 6, "Qian"},
        {"2004", 2, "Kun", 1, "Kan"}, {"2999", 0, "", 6, "Qian"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Year));
        const std::int16_t male = KuaNumber(c.Year, 1);
        const std::int16_t female = KuaNumber(c.Year, 0);
        EXPECT_EQ(male, c.MaleKua);
        EXPECT_EQ(TrigramName(male), c.MaleTrigram);
        EXPECT_EQ(female, c.FemaleKua);
        EXPECT_EQ(TrigramName(female), c.FemaleTrigram);
    }
}

TEST(TrigramName, NamesTheEightKuaNumbersAndNothingElse) {
    struct Case {
        std::int16_t Kua;
        std::string_view Name;
    };
    // The numbers 0 and 5 have no trigram, and values outside 1 to 9 must not be wrapped or have
    // their sign dropped: -9 gives an empty name, not "Li".
    const Case cases[] = {
        {1, "Kan"}, {2, "Kun"}, {3, "Chen"}, {4, "Xun"},   {6, "Qian"}, {7, "Dui"},
        {8, "Gen"}, {9, "Li"},  {0, ""},     {5, ""},      {10, ""},    {11, ""},
        {-1, ""},   {-9, ""},   {32767, ""}, {-32768, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kua);
        const char* name = TrigramName(c.Kua);
        // Ends the test on null before the string_view below would read through the pointer.
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::string_view(name), c.Name);
    }
}

TEST(NumerologyNumbers, WorkedExamples) {
    struct Case {
        std::string_view Year, Month, Day;
        std::int16_t Talent, Life;
    };
    // Talent is the digit sum of year, month and day together, and Life reduces it once. For
    // 1999-9-29 that is 28 + 9 + 11 = 48 and then 12, which is not reduced again to 3. Leading
    // zeros change nothing, and an empty date gives 0 for both.
    const Case cases[] = {
        {"2000", "1", "1", 4, 4},     {"1970", "11", "5", 24, 6},  {"1981", "12", "19", 32, 5},
        {"1910", "10", "10", 13, 4},  {"1999", "9", "29", 48, 12}, {"2999", "9", "29", 49, 13},
        {"1999", "09", "01", 38, 11}, {"9999", "12", "29", 50, 5}, {"", "", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Year) + "-" + std::string(c.Month) + "-" + std::string(c.Day));
        EXPECT_EQ(TalentNumber(c.Year, c.Month, c.Day), c.Talent);
        EXPECT_EQ(LifeNumber(c.Year, c.Month, c.Day), c.Life);
    }
}

} // namespace
} // namespace tessivar
