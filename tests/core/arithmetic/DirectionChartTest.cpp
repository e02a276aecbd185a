// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arithmetic/DirectionChart.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>

namespace tessivar {
namespace {

// The kuas that have a trigram; 5 is left out because it belongs to the centre cell and has no
// trigram of its own.
constexpr std::array<std::int16_t, 8> RatedKuas = {1, 2, 3, 4, 6, 7, 8, 9};
// Values that must leave the chart empty: the gaps 0 and 5, the neighbours of the valid range on
// both sides, and the two ends of the 16-bit range.
constexpr std::array<std::int16_t, 7> UnratedKuas = {0, 5, -1, 10, 11, -32768, 32767};

// The chart follows from the eight trigrams, each a stack of three lines
// (bit 0 the bottom line, bit 2 the top one, set for an unbroken line) that
// stands in one compass direction. A kua's own trigram marks its Excellent
// direction; changing its lines one at a time, top, middle, bottom, middle,
// top, middle, bottom, middle, visits the other trigrams, and so the
// directions, of Prosperity, Spook, Longevity, Irritation, Disaster, Health,
// Death and, last, Excellent again.
enum TCell : int {
    // Cells are numbered row by row through a three by three grid with north at the top, so 1 to 3
    // are the northern row, 4 to 6 the middle one and 7 to 9 the southern one. Cell 0 stands for
    // no direction.
    NorthWest = 1,
    North,
    NorthEast,
    West,
    Centre,
    East,
    SouthWest,
    South,
    SouthEast
};
enum TKind : TSectorKind {
    // The codes 1 to 4 are the good kinds and 6 to 9 the bad ones. The jump from 4 to 6 keeps 5
    // free for the centre, and the range test for good sectors relies on this order.
    Prosperity = 1,
    Health,
    Longevity,
    Excellent,
    Disaster = 6,
    Spook,
    Irritation,
    Death
};

struct TTrigram {
    unsigned Lines;
    int Cell; // its direction
};
constexpr TTrigram Qian{0b111, NorthWest}, Kan{0b010, North}, Gen{0b100, NorthEast},
    Dui{0b011, West}, Zhen{0b001, East}, Kun{0b000, SouthWest}, Li{0b101, South},
    Xun{0b110, SouthEast};
constexpr TTrigram AllTrigrams[] = {Qian, Kan, Gen, Dui, Zhen, Kun, Li, Xun};

struct TKuaTrigram {
    std::int16_t Kua;
    TTrigram Trigram;
};
constexpr TKuaTrigram TrigramOfKua[] = {{1, Kan},  {2, Kun}, {3, Zhen}, {4, Xun},
                                        {6, Qian}, {7, Dui}, {8, Gen},  {9, Li}};

// Masks for the three lines; XOR with one of them turns a broken line into an unbroken one and
// back.
constexpr unsigned Top = 0b100, Middle = 0b010, Bottom = 0b001;
struct TLineChange {
    unsigned Flip;
    TSectorKind Reached;
};
// The flips add up, each starting from the trigram that the one before left. Top and bottom are
// flipped twice and middle four times, so the walk ends on its starting trigram. For kua 1 it runs
// from Kan 010 to 110 (South East, Prosperity), 100 (North East, Spook), 101 (South, Longevity),
// 111 (North West, Irritation), 011 (West, Disaster), 001 (East, Health), 000 (South West, Death)
// and back to 010 (North, Excellent).
constexpr TLineChange LineWalk[] = {{Top, Prosperity},    {Middle, Spook},    {Bottom, Longevity},
                                    {Middle, Irritation}, {Top, Disaster},    {Middle, Health},
                                    {Bottom, Death},      {Middle, Excellent}};

// The eight trigrams cover every three-bit pattern, so the search succeeds for any value from 0 to
// 7. The 0 at the end would come from a wider value and would send the caller's write to cell 0,
// which the comparisons skip.
int CellOfLines(unsigned lines) {
    for (const TTrigram& trigram : AllTrigrams) {
        if (trigram.Lines == lines) {
            return trigram.Cell;
        }
    }
    return 0;
}

// The chart that the line walk gives for a trigram.
TDirectionChart WalkedChart(const TTrigram& own) {
    TDirectionChart chart{};
    // The walk reaches the eight outer cells but not the centre, so its code has to be set here.
    chart[Centre] = 5;
    unsigned lines = own.Lines;
    for (const TLineChange& change : LineWalk) {
        // The changed lines are kept for the next round; starting again from the own trigram each
        // time would reach just three different directions.
        lines ^= change.Flip;
        chart[static_cast<std::size_t>(CellOfLines(lines))] = change.Reached;
    }
    return chart;
}

// Kuas of the East group have their good sectors (kinds 1 to 4) in the North,
// the South, the East and the South East, those of the West group in the other
// four directions.
constexpr std::array<std::int16_t, 4> EastGroup = {1, 3, 4, 9};
// The outer cells missing from this list are the good ones of the West group, which is why one
// list is enough for both groups.
constexpr std::array<int, 4> EastGroupCells = {North, South, East, SouthEast};

// Indexed by cell number, with an empty entry for the unused cell 0.
constexpr std::array<std::string_view, 10> DirectionOfCell = {
    "",       "North West", "North",      "North East", "West",
    "centre", "East",       "South West", "South",      "South East"};

// The direction of each sector kind, columns Prosperity, Health, Longevity,
// Excellent, Disaster, Spook, Irritation, Death.
constexpr std::array<TSectorKind, 8> KindOfColumn = {1, 2, 3, 4, 6, 7, 8, 9};
struct TDirections {
    std::int16_t Kua;
    std::array<std::string_view, 8> ByKind;
};
// These directions are written out and not computed from the line walk, so a mistake in LineWalk
// or in a trigram's bits can't hide in both expectations.
constexpr TDirections DirectionsTable[] = {
    {1, {"South East", "East", "South", "North", "West", "North East", "North West", "South West"}},
    {2, {"North East", "West", "North West", "South West", "East", "South East", "South", "North"}},
    {3, {"South", "North", "South East", "East", "South West", "North West", "North East", "West"}},
    {4, {"North", "South", "East", "South East", "North West", "South West", "West", "North East"}},
    {6, {"West", "North East", "South West", "North West", "South East", "East", "North", "South"}},
    {7, {"North West", "South West", "North East", "West", "North", "South", "South East", "East"}},
    {8, {"South West", "North West", "West", "North East", "South", "North", "East", "South East"}},
    {9, {"East", "South East", "North", "South", "North East", "West", "South West", "North West"}},
};

TDirectionChart Filled(std::int16_t kua) {
    // Starts from zeros, so cell 0 has a known value although FillDirectionChart leaves it alone.
    TDirectionChart chart{};
    FillDirectionChart(chart, kua);
    return chart;
}

TEST(FillDirectionChart, RatesEachCellOfEveryRatedKua) {
    for (const TKuaTrigram& row : TrigramOfKua) {
        SCOPED_TRACE(row.Kua);
        const TDirectionChart chart = Filled(row.Kua);
        const TDirectionChart walked = WalkedChart(row.Trigram);
        // Checks the Excellent direction against the kua's own trigram without the walk, and ties
        // the header's ExcellentSector to the cell where it has to appear.
        EXPECT_EQ(chart[static_cast<std::size_t>(row.Trigram.Cell)], ExcellentSector);
        for (std::size_t cell = 1; cell <= 9; ++cell) {
            EXPECT_EQ(chart[cell], walked[cell]) << DirectionOfCell[cell];
        }
    }
}

TEST(FillDirectionChart, GoodSectorsLieInTheDirectionsOfTheKuasGroup) {
    for (const std::int16_t kua : RatedKuas) {
        SCOPED_TRACE(kua);
        const bool east = std::find(EastGroup.begin(), EastGroup.end(), kua) != EastGroup.end();
        const TDirectionChart chart = Filled(kua);
        for (std::size_t cell = 1; cell <= 9; ++cell) {
            // The centre belongs to neither group. Its code 5 is not good and its cell is not in
            // the East list, so without this skip the comparison below would fail for every West
            // kua.
            if (cell == Centre) {
                continue;
            }
            const bool eastCell = std::find(EastGroupCells.begin(), EastGroupCells.end(),
                                            static_cast<int>(cell)) != EastGroupCells.end();
            const bool good = chart[cell] >= Prosperity && chart[cell] <= Excellent;
            // One comparison covers both groups: an East kua must be good exactly in the East
            // cells, a West kua exactly in the others. For kua 1 in the West, east is true and
            // eastCell false, so the sector must be bad, and it is Disaster (6).
            EXPECT_EQ(good, east == eastCell) << DirectionOfCell[cell];
        }
    }
}

TEST(FillDirectionChart, PutsEachSectorKindInItsDirection) {
    for (const TDirections& row : DirectionsTable) {
        SCOPED_TRACE(row.Kua);
        const TDirectionChart chart = Filled(row.Kua);
        for (std::size_t column = 0; column < KindOfColumn.size(); ++column) {
            const TSectorKind kind = KindOfColumn[column];
            // The direction check runs just for cells that hold the kind, so a kind missing from
            // the chart would pass unnoticed. The count catches that, and also a kind that appears
            // twice.
            int cellsOfKind = 0;
            for (std::size_t cell = 1; cell <= 9; ++cell) {
                if (chart[cell] == kind) {
                    ++cellsOfKind;
                    EXPECT_EQ(DirectionOfCell[cell], row.ByKind[column]) << SectorName(kind);
                }
            }
            EXPECT_EQ(cellsOfKind, 1) << SectorName(kind);
        }
    }
}

TEST(FillDirectionChart, RatedChartHoldsEachCodeOnceWithTheCentreInTheMiddle) {
    for (const std::int16_t kua : RatedKuas) {
        SCOPED_TRACE(kua);
        const TDirectionChart chart = Filled(kua);
        std::array<int, 10> seen{};
        for (std::size_t cell = 1; cell <= 9; ++cell) {
            // The range checks must be ASSERTs and come before the count, because the code is used
            // as an index into the ten entries of seen. A failure ends the test before an index
            // outside the array can be used.
            ASSERT_GE(chart[cell], 1);
            ASSERT_LE(chart[cell], 9);
            ++seen[static_cast<std::size_t>(chart[cell])];
        }
        for (std::size_t code = 1; code <= 9; ++code) {
            EXPECT_EQ(seen[code], 1) << "code " << code;
        }
        EXPECT_EQ(chart[CentreCell], 5);
    }
}

TEST(FillDirectionChart, UnratedKuaGivesAnEmptyChartWithoutExcellent) {
    for (const std::int16_t kua : UnratedKuas) {
        SCOPED_TRACE(kua);
        const TDirectionChart chart = Filled(kua);
        for (std::size_t cell = 1; cell <= 9; ++cell) {
            // The loop includes the centre: an unrated kua leaves 0 there too, not the 5 of a
            // rated chart.
            EXPECT_EQ(chart[cell], 0) << DirectionOfCell[cell];
            EXPECT_STREQ(SectorName(chart[cell]), "");
        }
    }
}

TEST(FillDirectionChart, RefillingOverwritesEveryCellButLeavesCellZero) {
    // A value outside the sector codes, so that any write to cell 0 shows up.
    constexpr TSectorKind Untouched = 77;
    for (const std::int16_t before : RatedKuas) {
        // The first three values are unrated and must wipe the old chart; 9 and 1 must replace it.
        // As both are also among the starting kuas, filling twice with the same kua is covered.
        for (const std::int16_t after : {std::int16_t{0}, std::int16_t{5}, std::int16_t{-3},
                                         std::int16_t{9}, std::int16_t{1}}) {
            SCOPED_TRACE(testing::Message() << "kua " << before << " then " << after);
            TDirectionChart chart = Filled(before);
            chart[0] = Untouched;
            FillDirectionChart(chart, after);
            TDirectionChart fresh = Filled(after);
            // The fresh chart gets the same marker, so whole arrays can be compared. If the second
            // fill changed cell 0 of the reused chart, or left an old code in another cell, the
            // two would differ.
            fresh[0] = Untouched;
            EXPECT_EQ(chart, fresh);
        }
    }
}

TEST(SectorName, NamesCodesOneToNineExceptTheCentre) {
    struct Case {
        TSectorKind Kind;
        std::string_view Name;
    };
    const Case cases[] = {
        {0, ""},  {1, "Prosperity"}, {2, "Health"}, {3, "Longevity"},  {4, "Excellent"},
        {5, ""},  {6, "Disaster"},   {7, "Spook"},  {8, "Irritation"}, {9, "Death"},
        {10, ""}, {-1, ""},          {-32768, ""},  {32767, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        const char* name = SectorName(c.Kind);
        // Codes without a name must give an empty string and not null. The check has to stop the
        // test, since building a string_view from a null pointer is undefined.
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::string_view(name), c.Name);
    }
}

} // namespace
} // namespace tessivar
