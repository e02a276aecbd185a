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
    // The second argument is the sex: 1 comes out as Male in the expected texts below, 0 as
    // Female. The kua depends on it, for a man born in 1999 gets 1 and a woman born in the same
    // year gets 8.
    return MakeRecord(name, 1, "1", "7", year);
}
TProfileRecord Woman(std::string_view name, std::string_view year) {
    // This puts a member of the other group beside Ann without changing the year: a woman of 1999
    // has kua 8, whose four good directions are exactly the four that are bad for kua 1.
    return MakeRecord(name, 0, "1", "7", year);
}

// Kua of a man born in: 1999 1 Kan, 2000 9 Li, 2003 6 Qian, 2004 2 Kun, 2006 3 Chen,
// 2999 0 (no chart); of a woman born in 1999: 8 Gen.
TEST(Household, SizeRuleTakesTwoToEight) {
    // The three answers differ at the edges, so they are checked apart. Eight people still fit
    // although the household is then full; nine no longer fit, yet nine still counts as full and
    // can still be chosen from.
    struct TCase {
        std::size_t Count;
        bool Fits;
        bool Full;
        bool ChosenFrom;
    };
    // The rows stand on both sides of each limit: 1 and 2 for the lower one, 7, 8 and 9 for the
    // upper one, with 0 for the empty list. Moving a limit by one in either direction breaks at
    // least one row.
    for (const TCase& c :
         {TCase{0, false, false, false}, TCase{1, false, false, false}, TCase{2, true, false, true},
          TCase{7, true, false, true}, TCase{8, true, true, true}, TCase{9, false, true, true}}) {
        // A failed check prints the flags but not the count that led to them, so the trace adds
        // it.
        SCOPED_TRACE(c.Count);
        EXPECT_EQ(HouseholdSizeFits(c.Count), c.Fits);
        EXPECT_EQ(HouseholdIsFull(c.Count), c.Full);
        EXPECT_EQ(HouseholdCanBeChosenFrom(c.Count), c.ChosenFrom);
    }
}

// The line expected for a man of 1999 whose name and bedroom are not shared. Bedroom lines run
// from the best sector to the weakest, Excellent, Prosperity, Health, Longevity, while the lists
// of good directions go by place. Both bedroom tests use this text, so a change of wording here
// reaches both.
const std::string AnnKua1Bedroom = "Bedroom for Ann: North (Excellent), South East (Prosperity), "
                                   "East (Health), South (Longevity).";

// The door: among the directions good for everyone the one Excellent or
// Prosperity for the most, the first member's better one on a tie, the rest
// as alternatives; else the one good for the most, and for whom it is bad.
TEST(Household, CountsGroupsDoorAndBedroomsOverPairsAndTriples) {
    struct Case {
        const char* What;
        // The order matters: the first member who has a chart decides ties for the door, and names
        // and bedroom lines follow the list.
        std::vector<TProfileRecord> Members;
        // The complete reading from top to bottom: directions good for everyone, then those good
        // for fewer with the highest count first, shared groups, the mixed note, the door with its
        // alternatives, bedrooms, and last those without a chart. A line that does not apply is
        // left out, so its absence is tested too.
        std::vector<std::string> Lines;
    };
    // Take the group of three, kua 1, 9 and 3. East is Prosperity for Cy and Excellent for Bob,
    // South is Excellent for Cy and Prosperity for Bob, so both score two; North and South East
    // score one each, through Ann. Ann breaks the first tie, since East is Health for her and
    // South only Longevity. She breaks the second as well, with North before South East. That
    // gives the door East and the alternatives South, North, South East.
    const Case cases[] = {
        {"one group, each Excellent once: a tie goes to the first member's",
         {Man("Ann", "1999"), Man("Bob", "2006")},
         {"Good for everyone: North, East, South, South East",
          "The same good directions (North, East, South, South East): Ann, Bob.",
          "Main door: facing North, good for everyone (Excellent for Ann, Health for Bob).",
          "Also good for everyone: South East, East, South.", AnnKua1Bedroom,
          "Bedroom for Bob: East (Excellent), South (Prosperity), North (Health), South East "
          "(Longevity)."}},
        {"the same kua twice: Prosperity for both comes before the rest",
         {Man("Ann", "1999"), Man("Bob", "1999")},
         {"Good for everyone: North, East, South, South East",
          "The same good directions (North, East, South, South East): Ann, Bob.",
          "Main door: facing North, good for everyone (Excellent for Ann, Excellent for Bob).",
          "Also good for everyone: South East, East, South.", AnnKua1Bedroom,
          "Bedroom for Bob: North (Excellent), South East (Prosperity), East (Health), South "
          "(Longevity)."}},
        {"one group of three: Excellent or Prosperity for two beats the first's Excellent",
         {Man("Ann", "1999"), Man("Cy", "2000"), Man("Bob", "2006")},
         {"Good for everyone: North, East, South, South East",
          "The same good directions (North, East, South, South East): Ann, Cy, Bob.",
          "Main door: facing East, good for everyone (Health for Ann, Prosperity for Cy, "
          "Excellent for Bob).",
          "Also good for everyone: South, North, South East.", AnnKua1Bedroom,
          "Bedroom for Cy: South (Excellent), East (Prosperity), South East (Health), North "
          "(Longevity).",
          "Bedroom for Bob: East (Excellent), South (Prosperity), North (Health), South East "
          "(Longevity)."}},
        {"a mixed pair: nothing suits both, no group of one",
         {Man("Ann", "1999"), Man("Bob", "2004")},
         {"Good for everyone: none",
          "Good for 1 of 2: North West, North, North East, West, East, South West, South, South "
          "East",
          "A mixed household: not every member has the same good directions.",
          "Main door: no direction is good for everyone; facing North is good for the most "
          "members (1 of 2), bad for Bob.",
          AnnKua1Bedroom,
          "Bedroom for Bob: South West (Excellent), North East (Prosperity), West (Health), North "
          "West (Longevity)."}},
        {"a mixed triple: the larger group's directions suit the most",
         {Man("Ann", "1999"), Man("Bob", "2003"), Man("Cy", "2000")},
         {"Good for everyone: none", "Good for 2 of 3: North, East, South, South East",
          "Good for 1 of 3: North West, North East, West, South West",
          "The same good directions (North, East, South, South East): Ann, Cy.",
          "A mixed household: not every member has the same good directions.",
          "Main door: no direction is good for everyone; facing North is good for the most "
          "members (2 of 3), bad for Bob.",
          AnnKua1Bedroom,
          "Bedroom for Bob: North West (Excellent), West (Prosperity), North East (Health), South "
          "West (Longevity).",
          "Bedroom for Cy: South (Excellent), East (Prosperity), South East (Health), North "
          "(Longevity)."}},
        {"kua 0 is left out of the counts",
         {Man("Zed", "2999"), Man("Ann", "1999"), Woman("Eve", "1999")},
         {"Good for everyone: none",
          "Good for 1 of 2: North West, North, North East, West, East, South West, South, South "
          "East",
          "A mixed household: not every member has the same good directions.",
          "Main door: no direction is good for everyone; facing North is good for the most "
          "members (1 of 2), bad for Eve.",
          AnnKua1Bedroom,
          "Bedroom for Eve: North East (Excellent), South West (Prosperity), North West (Health), "
          "West (Longevity).",
          "No chart (kua 0), so left out of the counts: Zed."}},
        {"kua 0 beside one chart: that chart is everyone's",
         {Woman("Eve", "1999"), Man("Zed", "2999")},
         {"Good for everyone: North West, North East, West, South West",
          "Main door: facing North East, good for everyone (Excellent for Eve).",
          "Also good for everyone: South West, North West, West.",
          "Bedroom for Eve: North East (Excellent), South West (Prosperity), North West (Health), "
          "West (Longevity).",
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
          "Main door: facing North, good for everyone (Excellent for Ann, Male, 1 Jul 1999, "
          "Health for Ann, Male, 1 Jul 2006).",
          "Also good for everyone: South East, East, South.",
          "Bedroom for Ann, Male, 1 Jul 1999: North (Excellent), South East (Prosperity), East "
          "(Health), South (Longevity).",
          "Bedroom for Ann, Male, 1 Jul 2006: East (Excellent), South (Prosperity), North "
          "(Health), South East (Longevity)."}},
    };
    // In the cases with kua 0 the total behind "of" counts charts and not people: Zed, Ann and Eve
    // are three members, but the line says 1 of 2. With Eve as the one chart beside Zed, her four
    // directions are good for everyone, and neither a group line nor a mixed line appears.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The whole list is compared at once, so a line that is missing, added or out of place
        // fails as surely as a wrong word. The other arguments keep their defaults; births on 1
        // July give the same kua by either way of counting years.
        EXPECT_EQ(SourceWords(ComposeHouseholdReading(c.Members).Lines), c.Lines);
    }
}

// Two who share a bedroom get one line, where the first of them stands, with
// the directions good for both: by the better of their two sectors, then the
// other.
TEST(Household, ASharedBedroomGetsTheDirectionsGoodForBoth) {
    struct Case {
        const char* What;
        std::vector<TProfileRecord> Members;
        // Two positions in Members, counted from 0. Their order does not matter: {2, 0} names Bob
        // before Ann, yet the line reads Ann and Bob, as in the list.
        TSharedBedroom Shared;
        // Just the bedroom lines, in order. Someone covered by the shared line must not get a line
        // of their own as well, and a third member keeps theirs.
        std::vector<std::string> Bedrooms;
    };
    // In the first case North and East both pair Excellent with Health, and South East and South
    // both pair Prosperity with Longevity. So the first two come before the last two, and within
    // each pair the direction that is better for Ann leads. A partner without a chart rules
    // nothing out: Zed is named in the line, but the directions and their sectors are Ann's. Two
    // charts with no good direction in common still give a line, which says so.
    const Case cases[] = {
        {"one group",
         {Man("Ann", "1999"), Woman("Eve", "1999"), Man("Bob", "2006")},
         {2, 0},
         {"Bedroom shared by Ann and Bob: North (Excellent for Ann, Health for Bob), East (Health "
          "for Ann, Excellent for Bob), South East (Prosperity for Ann, Longevity for Bob), South "
          "(Longevity for Ann, Prosperity for Bob).",
          "Bedroom for Eve: North East (Excellent), South West (Prosperity), North West (Health), "
          "West (Longevity)."}},
        {"two groups",
         {Man("Ann", "1999"), Woman("Eve", "1999")},
         {0, 1},
         {"Bedroom shared by Ann and Eve: no direction is good for both."}},
        {"one of them without a chart",
         {Man("Zed", "2999"), Man("Ann", "1999")},
         {0, 1},
         {"Bedroom shared by Zed and Ann: North (Excellent for Ann), South East (Prosperity for "
          "Ann), East (Health for Ann), South (Longevity for Ann)."}},
        {"one member twice is no pair",
         {Man("Ann", "1999"), Man("Bob", "2006")},
         {1, 1},
         {AnnKua1Bedroom, "Bedroom for Bob: East (Excellent), South (Prosperity), North (Health), "
                          "South East (Longevity)."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // The pair goes in as the third argument, so the second, the way of counting years, has to
        // be written out; false counts by the calendar year.
        const THouseholdReading reading = ComposeHouseholdReading(c.Members, false, c.Shared);
        std::vector<std::string> bedrooms;
        for (const std::string& line : SourceWords(reading.Lines)) {
            // Both "Bedroom for" and "Bedroom shared by" begin with this word, and the lines on
            // counts, groups and the door do not. A stray single line for one of the pair is
            // therefore kept and makes the comparison fail.
            if (line.starts_with("Bedroom")) {
                bedrooms.push_back(line);
            }
        }
        EXPECT_EQ(bedrooms, c.Bedrooms);
    }
}

TEST(Household, TableHasEveryDirectionInCompassOrderAndEveryMemberInListOrder) {
    // Kua 1, kua 8 and no chart: the first two are good and bad in opposite directions, so two
    // swapped columns would show in each row.
    const std::vector members = {Man("Ann", "1999"), Woman("Eve", "1999"), Man("Zed", "2999")};
    const THouseholdReading reading = ComposeHouseholdReading(members);
    EXPECT_EQ(SourceWords(reading.Title), "Household Reading");
    EXPECT_EQ(SourceWords(reading.PdfTitle), "Household Reading: Ann, Eve, Zed");
    EXPECT_EQ(SourceWords(reading.Household), "Ann, Eve, Zed");
    // An assertion that ends the test, because the lines below index the members and would read
    // past the end of a shorter list.
    ASSERT_EQ(reading.Members.size(), 3u);
    EXPECT_EQ(SourceWords(reading.Members[0].Line), "Ann, Male, 1 Jul 1999: Kan (1)");
    EXPECT_EQ(SourceWords(reading.Members[1].Line), "Eve, Female, 1 Jul 1999: Gen (8)");
    // A member without a chart keeps a place in the list and a column in the table. What marks
    // them is HasChart, and the text gives the reason instead of a trigram name.
    EXPECT_EQ(SourceWords(reading.Members[2].Line), "Zed, Male, 1 Jul 2999: no chart (kua 0)");
    EXPECT_EQ(SourceWords(reading.Members[2].Label), "Zed");
    EXPECT_FALSE(reading.Members[2].HasChart);

    struct Row {
        std::string Direction;
        std::vector<std::string> Cells;
    };
    // Clockwise from North, unlike the lists in the reading's lines, which start at North West and
    // go through the grid row by row. The cells follow the members: East is Health for Ann with
    // kua 1, Irritation for Eve with kua 8, and has no rating for Zed.
    const std::vector<Row> expected = {
        {"North", {"Excellent (good)", "Spook (bad)", "no chart"}},
        {"North East", {"Spook (bad)", "Excellent (good)", "no chart"}},
        {"East", {"Health (good)", "Irritation (bad)", "no chart"}},
        {"South East", {"Prosperity (good)", "Death (bad)", "no chart"}},
        {"South", {"Longevity (good)", "Disaster (bad)", "no chart"}},
        {"South West", {"Death (bad)", "Prosperity (good)", "no chart"}},
        {"West", {"Disaster (bad)", "Longevity (good)", "no chart"}},
        {"North West", {"Irritation (bad)", "Health (good)", "no chart"}},
    };
    ASSERT_EQ(reading.Rows.size(), expected.size());
    for (std::size_t row = 0; row < expected.size(); ++row) {
        SCOPED_TRACE(expected[row].Direction);
        EXPECT_EQ(SourceWords(reading.Rows[row].Direction), expected[row].Direction);
        // Three cells in each row, Zed's included; a row that dropped the blank one would shift
        // the later columns against the member list.
        ASSERT_EQ(reading.Rows[row].Cells.size(), 3u);
        for (std::size_t member = 0; member < 3; ++member) {
            const THouseholdCell& cell = reading.Rows[row].Cells[member];
            EXPECT_EQ(SourceWords(cell.Text), expected[row].Cells[member]);
            // The flag has to agree with the words beside it. "no chart" does not end in "(good)",
            // so a blank cell must have Good false although it is not called bad either.
            EXPECT_EQ(cell.Good, SourceWords(cell.Text).ends_with("(good)"));
        }
    }
}

// The year counted from the Start of Spring moves a man born on New Year's Day
// 1985 from kua 6 to the kua of 1984, 7: the counts follow, and the line says
// why for him alone.
TEST(Household, SolarYearMovesTheCountsAndTellsWhomItMoved) {
    // Both were born in 1985 and have kua 6 by the calendar. Ann's birthday lies before 4 February
    // and Bob's after it, so the solar count can move her alone.
    const std::vector members = {MakeRecord("Ann", 1, "1", "1", "1985"),
                                 MakeRecord("Bob", 1, "1", "7", "1985")};
    const THouseholdReading calendar = ComposeHouseholdReading(members, false);
    EXPECT_EQ(SourceWords(calendar.Members[0].Line), "Ann, Male, 1 Jan 1985: Qian (6)");
    EXPECT_EQ(SourceWords(calendar.Lines.front()),
              "Good for everyone: North West, North East, West, South West");
    // The explanation comes after all other lines, so it is found with back(). It is given in the
    // calendar reading too, where it says what the other count would yield.
    EXPECT_EQ(SourceWords(calendar.Lines.back()),
              "Ann: By the solar year, from the Start of Spring on 4 Feb 1985, 05:11 China time, "
              "the year is 1984 and the kua would be 7; to count so, choose Count Years from the "
              "Start of Spring in the View menu.");

    // On paper the line cannot point to the menu; the other lines are the same.
    const std::vector<std::string> lines = SourceWords(calendar.Lines);
    const std::vector<std::string> paperLines = SourceWords(calendar.PaperLines);
    // The size must be settled first: std::equal below gets no end for the second range and would
    // run past a shorter one.
    ASSERT_EQ(paperLines.size(), lines.size());
    // The range stops one short of the end because the last line, the one that mentions the menu,
    // is the one that may differ.
    EXPECT_TRUE(std::equal(lines.begin(), lines.end() - 1, paperLines.begin()));
    EXPECT_TRUE(paperLines.back().starts_with("Ann: "));
    EXPECT_EQ(paperLines.back().find("View menu"), std::string::npos);

    // The same two people with the solar count on. Ann becomes kua 7 and Bob stays at 6; the good
    // directions remain the same four, so the change shows in the door.
    const THouseholdReading solar = ComposeHouseholdReading(members, true);
    EXPECT_EQ(SourceWords(solar.Members[0].Line), "Ann, Male, 1 Jan 1985: Dui (7)");
    EXPECT_EQ(SourceWords(solar.Members[1].Line), "Bob, Male, 1 Jul 1985: Qian (6)");
    EXPECT_EQ(SourceWords(solar.Lines.front()),
              "Good for everyone: North West, North East, West, South West");
    EXPECT_EQ(SourceWords(solar.Lines.at(2)),
              "Main door: facing West, good for everyone (Excellent for Ann, Prosperity for Bob).");
    EXPECT_EQ(SourceWords(solar.Lines.back()),
              "Ann: Counted from the Start of Spring: born before 4 Feb "
              "1985, 05:11 China time, so the year is 1984.");
    const std::vector<std::string> solarLines = SourceWords(solar.Lines);
    // Bob's year is 1985 by either count, so no line may explain a move for him. Such a line would
    // begin with his name and a colon, as Ann's does.
    EXPECT_EQ(std::count_if(solarLines.begin(), solarLines.end(),
                            [](const std::string& line) { return line.starts_with("Bob: "); }),
              0);
}

} // namespace
} // namespace tessivar
