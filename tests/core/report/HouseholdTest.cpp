// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/Household.h"

#include "tests/support/core/RecordBuilder.h"
#include "tests/support/core/SourceWords.h"

#include <algorithm>
#include <cstddef>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessivar {
namespace {

// Born 1 July, so that the solar year is the calendar year.
TProfileRecord Man(std::string_view name, std::string_view year) {
    return MakeRecord(name, 1, "1", "7", year);
}
TProfileRecord Woman(std::string_view name, std::string_view year) {
    return MakeRecord(name, 0, "1", "7", year);
}

// Kua of a man born in: 1999 1 Kan, 2000 9 Li, 2003 6 Qian, 2004 2 Kun, 2006 3 Chen,
// 2999 0 (no chart); of a woman born in 1999: 8 Gen.
TEST(Household, SizeRuleTakesTwoToEight) {
    struct TCase {
        std::size_t Count;
        bool Fits;
        bool Full;
        bool ChosenFrom;
    };
    for (const TCase& c :
         {TCase{0, false, false, false}, TCase{1, false, false, false}, TCase{2, true, false, true},
          TCase{7, true, false, true}, TCase{8, true, true, true}, TCase{9, false, true, true}}) {
        SCOPED_TRACE(c.Count);
        EXPECT_EQ(HouseholdSizeFits(c.Count), c.Fits);
        EXPECT_EQ(HouseholdIsFull(c.Count), c.Full);
        EXPECT_EQ(HouseholdCanBeChosenFrom(c.Count), c.ChosenFrom);
    }
}

TEST(Household, CountsGroupsAndDoorOverPairsAndTriples) {
    struct Case {
        const char* What;
        std::vector<TProfileRecord> Members;
        std::vector<std::string> Lines;
    };
    const Case cases[] = {
        {"one group, two Excellent directions good for everyone",
         {Man("Ann", "1999"), Man("Bob", "2006")},
         {"Good for everyone: North, East, South, South East",
          "The same good directions (North, East, South, South East): Ann, Bob.",
          "Main door: facing North (Excellent for Ann) or East (Excellent for Bob), good for "
          "everyone."}},
        {"the same kua twice: one Excellent direction of both",
         {Man("Ann", "1999"), Man("Bob", "1999")},
         {"Good for everyone: North, East, South, South East",
          "The same good directions (North, East, South, South East): Ann, Bob.",
          "Main door: facing North (Excellent for Ann, Bob), good for everyone."}},
        {"a mixed pair: nothing suits both",
         {Man("Ann", "1999"), Man("Bob", "2004")},
         {"Good for everyone: none",
          "Good for 1 of 2: North West, North, North East, West, East, South West, South, South "
          "East",
          "The same good directions (North, East, South, South East): Ann.",
          "The same good directions (North West, North East, West, South West): Bob.",
          "A mixed household: not every member has the same good directions.",
          "Main door: no member's Excellent direction is good for everyone; good for the most "
          "members (1 of 2): North West, North, North East, West, East, South West, South, South "
          "East."}},
        {"a mixed triple: the larger group's directions suit the most",
         {Man("Ann", "1999"), Man("Bob", "2003"), Man("Cy", "2000")},
         {"Good for everyone: none", "Good for 2 of 3: North, East, South, South East",
          "Good for 1 of 3: North West, North East, West, South West",
          "The same good directions (North, East, South, South East): Ann, Cy.",
          "The same good directions (North West, North East, West, South West): Bob.",
          "A mixed household: not every member has the same good directions.",
          "Main door: no member's Excellent direction is good for everyone; good for the most "
          "members (2 of 3): North, East, South, South East."}},
        {"one group of three, kua 1, 9 and 3",
         {Man("Ann", "1999"), Man("Cy", "2000"), Man("Bob", "2006")},
         {"Good for everyone: North, East, South, South East",
          "The same good directions (North, East, South, South East): Ann, Cy, Bob.",
          "Main door: facing North (Excellent for Ann) or East (Excellent for Bob) or South "
          "(Excellent for Cy), good for everyone."}},
        {"kua 0 is left out of the counts",
         {Man("Zed", "2999"), Man("Ann", "1999"), Woman("Eve", "1999")},
         {"Good for everyone: none",
          "Good for 1 of 2: North West, North, North East, West, East, South West, South, South "
          "East",
          "The same good directions (North, East, South, South East): Ann.",
          "The same good directions (North West, North East, West, South West): Eve.",
          "A mixed household: not every member has the same good directions.",
          "Main door: no member's Excellent direction is good for everyone; good for the most "
          "members (1 of 2): North West, North, North East, West, East, South West, South, South "
          "East.",
          "No chart (kua 0), so left out of the counts: Zed."}},
        {"kua 0 beside one chart: that chart is everyone's",
         {Woman("Eve", "1999"), Man("Zed", "2999")},
         {"Good for everyone: North West, North East, West, South West",
          "The same good directions (North West, North East, West, South West): Eve.",
          "Main door: facing North East (Excellent for Eve), good for everyone.",
          "No chart (kua 0), so left out of the counts: Zed."}},
        {"nobody has a chart",
         {Man("Zed", "2999"), Man("Zoe", "2999")},
         {"Good for everyone: none", "Main door: no member has a chart.",
          "No chart (kua 0), so left out of the counts: Zed, Zoe."}},
        {"a shared name is told apart by the list text",
         {Man("Ann", "1999"), Man("Ann", "2006")},
         {"Good for everyone: North, East, South, South East",
          "The same good directions (North, East, South, South East): Ann, Male, 1 Jul 1999, "
          "Ann, Male, 1 Jul 2006.",
          "Main door: facing North (Excellent for Ann, Male, 1 Jul 1999) or East (Excellent for "
          "Ann, Male, 1 Jul 2006), good for everyone."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(SourceWords(ComposeHouseholdReading(c.Members).Lines), c.Lines);
    }
}

TEST(Household, TableHasEveryDirectionInCompassOrderAndEveryMemberInListOrder) {
    const std::vector members = {Man("Ann", "1999"), Woman("Eve", "1999"), Man("Zed", "2999")};
    const THouseholdReading reading = ComposeHouseholdReading(members);
    EXPECT_EQ(SourceWords(reading.Title), "Household Reading");
    EXPECT_EQ(SourceWords(reading.PdfTitle), "Household Reading: Ann, Eve, Zed");
    EXPECT_EQ(SourceWords(reading.Household), "Ann, Eve, Zed");
    ASSERT_EQ(reading.Members.size(), 3u);
    EXPECT_EQ(SourceWords(reading.Members[0].Line), "Ann, Male, 1 Jul 1999: Kan (1)");
    EXPECT_EQ(SourceWords(reading.Members[1].Line), "Eve, Female, 1 Jul 1999: Gen (8)");
    EXPECT_EQ(SourceWords(reading.Members[2].Line), "Zed, Male, 1 Jul 2999: no chart (kua 0)");
    EXPECT_EQ(SourceWords(reading.Members[2].Label), "Zed");
    EXPECT_FALSE(reading.Members[2].HasChart);

    struct Row {
        std::string Direction;
        std::vector<std::string> Cells;
    };
    const std::vector<Row> expected = {
        {"North West", {"Irritation (bad)", "Health (good)", "no chart"}},
        {"North", {"Excellent (good)", "Spook (bad)", "no chart"}},
        {"North East", {"Spook (bad)", "Excellent (good)", "no chart"}},
        {"West", {"Disaster (bad)", "Longevity (good)", "no chart"}},
        {"East", {"Health (good)", "Irritation (bad)", "no chart"}},
        {"South West", {"Death (bad)", "Prosperity (good)", "no chart"}},
        {"South", {"Longevity (good)", "Disaster (bad)", "no chart"}},
        {"South East", {"Prosperity (good)", "Death (bad)", "no chart"}},
    };
    ASSERT_EQ(reading.Rows.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE(expected[row].Direction);
        EXPECT_EQ(SourceWords(reading.Rows[row].Direction), expected[row].Direction);
        ASSERT_EQ(reading.Rows[row].Cells.size(), 3u);
        for (std::size_t member = 0; member < 3; ++member) {
            const THouseholdCell& cell = reading.Rows[row].Cells[member];
            EXPECT_EQ(SourceWords(cell.Text), expected[row].Cells[member]);
            EXPECT_EQ(cell.Good, SourceWords(cell.Text).ends_with("(good)"));
        }
    }
}

// The year counted from the Start of Spring moves a man born on New Year's Day
// 1985 from kua 6 to the kua of 1984, 7: the counts follow, and the line says
// why for him alone.
TEST(Household, SolarYearMovesTheCountsAndTellsWhomItMoved) {
    const std::vector members = {MakeRecord("Ann", 1, "1", "1", "1985"),
                                 MakeRecord("Bob", 1, "1", "7", "1985")};
    const THouseholdReading calendar = ComposeHouseholdReading(members, false);
    EXPECT_EQ(SourceWords(calendar.Members[0].Line), "Ann, Male, 1 Jan 1985: Qian (6)");
    EXPECT_EQ(SourceWords(calendar.Lines.front()),
              "Good for everyone: North West, North East, West, South West");
    EXPECT_EQ(SourceWords(calendar.Lines.back()),
              "Ann: By the solar year, from the Start of Spring on 4 Feb 1985, 05:11 China time, "
              "the year is 1984 and the kua would be 7; to count so, choose Count Years from the "
              "Start of Spring in the View menu.");

    // On paper the line cannot point to the menu; the other lines are the same.
    const std::vector<std::string> lines = SourceWords(calendar.Lines);
    const std::vector<std::string> paperLines = SourceWords(calendar.PaperLines);
    ASSERT_EQ(paperLines.size(), lines.size());
    EXPECT_TRUE(std::equal(lines.begin(), lines.end() - 1, paperLines.begin()));
    EXPECT_TRUE(paperLines.back().starts_with("Ann: "));
    EXPECT_EQ(paperLines.back().find("View menu"), std::string::npos);

    const THouseholdReading solar = ComposeHouseholdReading(members, true);
    EXPECT_EQ(SourceWords(solar.Members[0].Line), "Ann, Male, 1 Jan 1985: Dui (7)");
    EXPECT_EQ(SourceWords(solar.Members[1].Line), "Bob, Male, 1 Jul 1985: Qian (6)");
    EXPECT_EQ(SourceWords(solar.Lines.front()),
              "Good for everyone: North West, North East, West, South West");
    EXPECT_EQ(SourceWords(solar.Lines.at(2)),
              "Main door: facing North West (Excellent for Bob) or West "
              "(Excellent for Ann), good for everyone.");
    EXPECT_EQ(SourceWords(solar.Lines.back()),
              "Ann: Counted from the Start of Spring: born before 4 Feb "
              "1985, 05:11 China time, so the year is 1984.");
    const std::vector<std::string> solarLines = SourceWords(solar.Lines);
    EXPECT_EQ(std::count_if(solarLines.begin(), solarLines.end(),
                            [](const std::string& line) { return line.starts_with("Bob: "); }),
              0);
}

} // namespace
} // namespace tessivar
