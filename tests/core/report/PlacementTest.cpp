// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/Placement.h"

#include "core/arithmetic/KuaGroup.h"
#include "core/report/Reading.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/core/SourceWords.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessivar {
namespace {

// Checks how a kua number leads to a group, an element and advice on where doors, beds, kitchens
// and the like belong. A direction chart is filled from the kua, the placement functions choose
// sectors from that chart for each item, and the results are compared with fixed wording. A
// further test reads the sector texts of a composed house reading and demands that the placement
// agrees with them, so the two cannot drift apart unnoticed. The last one checks that the house
// reading carries the same lines in its centre button. Charts count their cells from 1, buttons
// from 0.
std::vector<std::string> PlacementEnglish(const std::vector<TPlacementLine>& lines) {
    return SourceWords(PlacementTextLines(lines));
}

// The chart starts zeroed, so a cell that the filling leaves alone holds 0 and not a leftover
// value.
TDirectionChart ChartOf(std::int16_t kua) {
    TDirectionChart chart{};
    FillDirectionChart(chart, kua);
    return chart;
}

TEST(Placement, GroupAndElementOfEveryKua) {
    struct Case {
        std::int16_t Kua;
        TKuaGroup Group;
        TKuaElement Element;
        // Null where no line is expected, which is the case for kua 0.
        const char* Line;
    };
    // There is no row for 5, which is not among the rated kua numbers: they run from 1 to 4 and
    // from 6 to 9.
    const Case cases[] = {
        {0, TKuaGroup::None, TKuaElement::None, nullptr},
        {1, TKuaGroup::East, TKuaElement::Water, "Kan (1): East group, element Water"},
        {2, TKuaGroup::West, TKuaElement::Earth, "Kun (2): West group, element Earth"},
        {3, TKuaGroup::East, TKuaElement::Wood, "Chen (3): East group, element Wood"},
        {4, TKuaGroup::East, TKuaElement::Wood, "Xun (4): East group, element Wood"},
        {6, TKuaGroup::West, TKuaElement::Metal, "Qian (6): West group, element Metal"},
        {7, TKuaGroup::West, TKuaElement::Metal, "Dui (7): West group, element Metal"},
        {8, TKuaGroup::West, TKuaElement::Earth, "Gen (8): West group, element Earth"},
        {9, TKuaGroup::East, TKuaElement::Fire, "Li (9): East group, element Fire"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kua);
        EXPECT_EQ(KuaGroupOf(c.Kua), c.Group);
        EXPECT_EQ(KuaElementOf(c.Kua), c.Element);
        const std::optional<TPhrase> line = KuaGroupLine(c.Kua);
        // This ends the test unless a line exists exactly where one is expected, so the comparison
        // below cannot meet a null text.
        ASSERT_EQ(line.has_value(), c.Line != nullptr);
        if (line) {
            EXPECT_EQ(SourceWords(*line), c.Line);
        }
        // The group is the one whose four directions are the kua's good ones.
        const TDirectionChart chart = ChartOf(c.Kua);
        // Cell 2 is North. It is good for 1, 3, 4 and 9 and bad for 2, 6, 7 and 8, so this one
        // cell tells the two groups apart.
        const bool north = IsGoodSector(chart[2]);
        // Kua 0 has to be excluded by hand: its North is not good either, and the next check would
        // otherwise expect the West group for it.
        EXPECT_EQ(c.Group == TKuaGroup::East, c.Kua != 0 && north);
        EXPECT_EQ(c.Group == TKuaGroup::West, c.Kua != 0 && !north);
    }
}

TEST(Placement, ItemsWordForWordForTwoKuaNumbers) {
    const std::string kitchenNote = "The sector texts name a good sector and a bad one for the "
                                    "kitchen; both are given, the good one first.";
    // Items are tied to kinds of sector, not to directions, and list them from best to worst. The
    // altar takes the Excellent sector, North for kua 1 and South for kua 9 further down; the
    // kitchen takes Prosperity and Irritation, one good and one bad, which is what its note
    // explains.
    EXPECT_EQ(PlacementEnglish(PlacementLines(ChartOf(1))),
              (std::vector<std::string>{
                  "Main door: North (Excellent), South East (Prosperity), East (Health), South "
                  "(Longevity)",
                  "Bed and bedroom: North (Excellent), South East (Prosperity), East (Health), "
                  "South (Longevity)",
                  "Desk: South East (Prosperity)",
                  "Dining table: East (Health), South (Longevity)",
                  "Altar: North (Excellent)",
                  "Kitchen: South East (Prosperity), North West (Irritation)",
                  kitchenNote,
                  "Storeroom and toilet: West (Disaster), North East (Spook), North West "
                  "(Irritation), South West (Death)",
              }));
    EXPECT_EQ(PlacementEnglish(PlacementLines(ChartOf(9))),
              (std::vector<std::string>{
                  "Main door: South (Excellent), East (Prosperity), South East (Health), North "
                  "(Longevity)",
                  "Bed and bedroom: South (Excellent), East (Prosperity), South East (Health), "
                  "North (Longevity)",
                  "Desk: East (Prosperity)",
                  "Dining table: South East (Health), North (Longevity)",
                  "Altar: South (Excellent)",
                  "Kitchen: East (Prosperity), South West (Irritation)",
                  kitchenNote,
                  "Storeroom and toilet: North East (Disaster), West (Spook), South West "
                  "(Irritation), North West (Death)",
              }));
    // A blank chart gives no lines at all, not even the kitchen note.
    EXPECT_TRUE(PlacementLines(ChartOf(0)).empty());
}

// The words of a sector's "Suitable for" line as the dialog shows it.
std::vector<std::string> SuitableWords(const TReadingButton& sector) {
    const std::string text = SourceWords(sector.Text);
    // The words wanted stand below this rule. The text above it is left out, so that a word in the
    // sector's description cannot count as an item.
    const std::size_t rule = text.find("---------------\r\n");
    // One empty word to begin with, so that back() is valid from the first character on.
    std::vector<std::string> words(1);
    if (rule == std::string::npos) {
        // A text without the rule names no item.
        return {};
    }
    // 17 is the length of the rule, 15 dashes and the two characters of the line end.
    for (std::size_t at = rule + 17; at < text.size(); ++at) {
        // std::isalpha and std::tolower are undefined for negative values, which a plain char may
        // hold.
        const unsigned char c = static_cast<unsigned char>(text[at]);
        if (std::isalpha(c) != 0) {
            // Letters are gathered in lower case and anything else ends the word. "Front Door.
            // beds" becomes front, door, beds; the full stop closes door, and the space after it
            // adds nothing because the new word is still empty. An empty word may remain at the
            // end, which matches no item.
            words.back().push_back(static_cast<char>(std::tolower(c)));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    return words;
}

// Each item's directions are exactly those whose own sector text, as the
// dialog shows it, names the item: an item taken from anywhere else fails.
TEST(Placement, EveryItemComesFromTheSectorTextsTheDialogShows) {
    struct Item {
        TPlacementItem Item;
        // Whole words are compared, so singular and plural both have to be listed where the texts
        // use either: "bed" does not match "beds".
        std::vector<std::string> Words;
    };
    // In the order in which the rows must come, since the two lists are compared place by place.
    const std::vector<Item> items = {
        {TPlacementItem::MainDoor, {"door", "doors"}},
        {TPlacementItem::Bed, {"bed", "beds", "bedroom"}},
        {TPlacementItem::Desk, {"desk"}},
        {TPlacementItem::DiningTable, {"dining"}},
        {TPlacementItem::Altar, {"altars"}},
        {TPlacementItem::Kitchen, {"kitchen"}},
        {TPlacementItem::StoreroomAndToilet, {"storeroom", "toilet"}},
    };
    // A man of 1999 has kua 1 and one of 2000 has kua 9, the two numbers whose wording is fixed
    // above.
    for (const char* year : {"1999", "2000"}) {
        SCOPED_TRACE(year);
        const TReading reading = ComposeHouseReading(MakeRecord("Ann", 1, "1", "7", year));
        TDirectionChart chart{};
        for (std::size_t cell = 1; cell <= 9; ++cell) {
            // The chart is taken from the reading's own buttons, so the placement is judged
            // against the very sectors whose texts are searched. Cell 1 is button 0.
            chart[cell] = reading.Buttons[cell - 1].Kind;
        }
        const std::vector<TPlacementRow> rows = PlacementRows(chart);
        ASSERT_EQ(rows.size(), items.size());
        for (std::size_t at = 0; at < items.size(); ++at) {
            EXPECT_EQ(rows[at].Item, items[at].Item);
            std::vector<std::size_t> named;
            for (const std::size_t cell : OuterCells) {
                const std::vector<std::string> words = SuitableWords(reading.Buttons[cell - 1]);
                if (std::any_of(items[at].Words.begin(), items[at].Words.end(),
                                [&words](const std::string& word) {
                                    return std::find(words.begin(), words.end(), word) !=
                                           words.end();
                                })) {
                    // The cells are gathered in the order of OuterCells, which must rise for the
                    // comparison with the sorted list below to hold.
                    named.push_back(cell);
                }
            }
            std::vector<std::size_t> given;
            std::vector<std::size_t> ranks;
            for (const TPlacedSector& sector : rows[at].Sectors) {
                given.push_back(sector.Cell);
                EXPECT_EQ(chart[sector.Cell], sector.Kind);
                ranks.push_back(SectorRank(sector.Kind));
            }
            // Best first is checked on the ranks, apart from the cells, because sorting the cells
            // below loses the order in which they were given.
            EXPECT_TRUE(std::is_sorted(ranks.begin(), ranks.end()));
            std::sort(given.begin(), given.end());
            // Equality works both ways: a sector the texts do not name fails, and so does a named
            // one that the row leaves out.
            EXPECT_EQ(given, named) << "item " << at;
        }
    }
}

TEST(Placement, CentreGivesTheGroupAndTheItemsAfterItsOwnLines) {
    const TReading reading = ComposeHouseReading(MakeRecord("Ann", 1, "1", "7", "1999"));
    const TReadingButton& centre = reading.Buttons.at(4);
    EXPECT_EQ(SourceWords(centre.Text),
              "You belong to the Kan (1) kua group.\r\n\r\nYour most suitable house "
              "is a house with the main door facing North.");
    const std::vector<std::string> added = SourceWords(centre.AddedLines);
    // One group line, an empty line, a heading and eight placement lines: seven items and the
    // kitchen note.
    ASSERT_EQ(added.size(), 11u);
    EXPECT_EQ(added[0], "Kan (1): East group, element Water");
    EXPECT_EQ(added[1], "");
    EXPECT_EQ(added[2], "What goes where:");
    EXPECT_EQ(std::vector<std::string>(added.begin() + 3, added.end()),
              PlacementEnglish(reading.Placement));
    EXPECT_EQ(SourceWords(reading.GroupLine.value()), added[0]);
    for (std::size_t index = 0; index < reading.Buttons.size(); ++index) {
        // The centre, button 4, is the one button with added lines; the sectors around it must
        // have none.
        EXPECT_EQ(reading.Buttons[index].AddedLines.empty(), index != 4);
    }

    // Kua 0 has neither.
    const TReading blank = ComposeHouseReading(MakeRecord("Zed", 1, "1", "7", "2999"));
    EXPECT_TRUE(blank.Buttons.at(4).AddedLines.empty());
    EXPECT_FALSE(blank.GroupLine.has_value());
    EXPECT_TRUE(blank.Placement.empty());
    EXPECT_TRUE(ComposeNumerologyReading(MakeRecord("Ann", 1, "1", "7", "1999"))
                    .Buttons.at(0)
                    .AddedLines.empty());
}

} // namespace
} // namespace tessivar
