/*
 * Checks FillDirectionChart and SectorName against two tables written out by hand. One table lists
 * the sector kind by cell, the other the direction by kind, so a slip in either shows up as a
 * disagreement with the chart. Further tests check properties that do not depend on the tables: a
 * rated chart is a permutation of 1 to 9 with 5 in the middle, an unrated one is all zeros, and
 * refilling leaves nothing behind from the previous kua.
 */
#include "readings/DirectionChart.h"

#include <array>
#include <cstdint>
#include <gtest/gtest.h>
#include <string_view>

namespace tessivar {
namespace {

constexpr std::array<std::int16_t, 8> RatedKuas = {1, 2, 3, 4, 6, 7, 8, 9};
// 5 lies inside the range 1 to 9 and is still unrated; the others are 0, values just outside the
// range and the two limits of the 16-bit type.
constexpr std::array<std::int16_t, 7> UnratedKuas = {0, 5, -1, 10, 11, -32768, 32767};

// Sector kind of cells 1..9 (NW, N, NE, W, centre, E, SW, S, SE), one row per rated kua.
struct TRatings {
    // Cells counts from 0 while the chart's cells count from 1, so cell 9 is Cells[8]. For kua 1
    // that is kind 1, which agrees with "South East" in the first column of DirectionsTable.
    std::int16_t Kua;
    std::array<TSectorKind, 9> Cells;
};
constexpr TRatings RatingsTable[] = {
    {1, {8, 4, 7, 6, 5, 2, 9, 3, 1}}, {2, {3, 9, 1, 2, 5, 6, 4, 8, 7}},
    {3, {7, 2, 8, 9, 5, 4, 6, 1, 3}}, {4, {6, 1, 9, 8, 5, 3, 7, 2, 4}},
    {6, {4, 8, 2, 1, 5, 7, 3, 9, 6}}, {7, {1, 6, 3, 4, 5, 9, 2, 7, 8}},
    {8, {2, 7, 4, 3, 5, 8, 1, 6, 9}}, {9, {9, 3, 6, 7, 5, 1, 8, 4, 2}},
};

// Indexed by the chart's own cell number; the empty entry at 0 saves the tests an offset.
constexpr std::array<std::string_view, 10> DirectionOfCell = {
    "",       "North West", "North",      "North East", "West",
    "centre", "East",       "South West", "South",      "South East"};

// The direction of each sector kind, columns Prosperity, Health, Longevity,
// Excellent, Disaster, Spook, Irritation, Death.
constexpr std::array<TSectorKind, 8> KindOfColumn = {1, 2, 3, 4, 6, 7, 8, 9};
// ByKind follows the order of KindOfColumn, which skips the centre's 5: column 3 is kind 4, but
// column 4 is kind 6.
struct TDirections {
    std::int16_t Kua;
    std::array<std::string_view, 8> ByKind;
};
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
    // Starting from zeros gives cell 0 a known value. It also means a cell the fill skipped would
    // read as 0, which is why refilling has a test of its own.
    TDirectionChart chart{};
    FillDirectionChart(chart, kua);
    return chart;
}

TEST(FillDirectionChart, RatesEachCellOfEveryRatedKua) {
    for (const TRatings& row : RatingsTable) {
        SCOPED_TRACE(row.Kua);
        const TDirectionChart chart = Filled(row.Kua);
        for (std::size_t cell = 1; cell <= 9; ++cell) {
            EXPECT_EQ(chart[cell], row.Cells[cell - 1]) << DirectionOfCell[cell];
        }
    }
}

TEST(FillDirectionChart, PutsEachSectorKindInItsDirection) {
    for (const TDirections& row : DirectionsTable) {
        SCOPED_TRACE(row.Kua);
        const TDirectionChart chart = Filled(row.Kua);
        for (std::size_t column = 0; column < KindOfColumn.size(); ++column) {
            const TSectorKind kind = KindOfColumn[column];
            // The comparison below runs just for cells that hold the kind, so a kind missing from
            // the chart would pass unnoticed without this count.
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
            // These two checks must stop the test, not merely record a failure, because the value
            // is used as an index into `seen` below.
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
        // The centre is included: it holds 5 in a rated chart but 0 here.
        for (std::size_t cell = 1; cell <= 9; ++cell) {
            EXPECT_EQ(chart[cell], 0) << DirectionOfCell[cell];
            EXPECT_STREQ(SectorName(chart[cell]), "");
        }
    }
}

TEST(FillDirectionChart, RefillingOverwritesEveryCellButLeavesCellZero) {
    // Not a sector kind, so a write to cell 0 would show.
    constexpr TSectorKind Untouched = 77;
    for (const std::int16_t before : RatedKuas) {
        // Three unrated values and two rated ones, so a used chart is both cleared and filled
        // anew. 9 and 1 also occur as `before`, which covers refilling with the same kua.
        for (const std::int16_t after : {std::int16_t{0}, std::int16_t{5}, std::int16_t{-3},
                                         std::int16_t{9}, std::int16_t{1}}) {
            SCOPED_TRACE(testing::Message() << "kua " << before << " then " << after);
            TDirectionChart chart = Filled(before);
            chart[0] = Untouched;
            FillDirectionChart(chart, after);
            TDirectionChart fresh = Filled(after);
            // With the marker in both charts, one comparison covers cells 1 to 9 and also that the
            // fill left cell 0 alone.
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
    // The centre's 5 has the same empty name as codes out of range, so an empty name does not tell
    // the two apart.
    const Case cases[] = {
        {0, ""},  {1, "Prosperity"}, {2, "Health"}, {3, "Longevity"},  {4, "Excellent"},
        {5, ""},  {6, "Disaster"},   {7, "Spook"},  {8, "Irritation"}, {9, "Death"},
        {10, ""}, {-1, ""},          {-32768, ""},  {32767, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        const char* name = SectorName(c.Kind);
        // Has to stop the test here, since building a string_view from a null pointer is
        // undefined.
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::string_view(name), c.Name);
    }
}

} // namespace
} // namespace tessivar
