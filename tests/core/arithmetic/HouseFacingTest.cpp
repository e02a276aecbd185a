// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arithmetic/HouseFacing.h"

#include "core/arithmetic/KuaGroup.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace tessivar {
namespace {

// The same cell numbers as in the direction chart, row by row from the north west. The centre, 5,
// is left out because a house can't face it, and 0 in the Near column means that no edge is near.
constexpr std::size_t NW = 1, N = 2, NE = 3, W = 4, E = 6, SW = 7, S = 8, SE = 9;

TEST(HouseFacing, BearingGivesFacingSittingKuaAndNearEdge) {
    struct Case {
        int Tenths;
        std::size_t Facing, Sitting;
        std::int16_t Kua;
        std::size_t Near;
    };
    // Bearings are tenths of a degree and each direction spans 450 of them, so North runs from
    // 3375 over 3599 and 0 up to 224. The lower edge belongs to the new direction: 224 is North,
    // 225 North East. A bearing within 30 tenths of an edge names the neighbour beyond it, so 195
    // and 255 are near the edge at 225 while 194 and 256 are not. The kua belongs to the sitting
    // side: a house facing North sits in the South and has 9.
    const Case cases[] = {
        {0, N, S, 9, 0},     {224, N, S, 9, NE},   {225, NE, SW, 2, N},  {255, NE, SW, 2, N},
        {256, NE, SW, 2, 0}, {450, NE, SW, 2, 0},  {644, NE, SW, 2, 0},  {645, NE, SW, 2, E},
        {900, E, W, 7, 0},   {1350, SE, NW, 6, 0}, {1800, S, N, 1, 0},   {2250, SW, NE, 8, 0},
        {2700, W, E, 3, 0},  {3150, NW, SE, 4, 0}, {3374, NW, SE, 4, N}, {3375, N, S, 9, NW},
        {3599, N, S, 9, 0},  {3405, N, S, 9, NW},  {3406, N, S, 9, 0},   {194, N, S, 9, 0},
        {195, N, S, 9, NE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Tenths);
        const THouseFacing facing = HouseFacingOf(c.Tenths);
        EXPECT_EQ(facing.FacingCell, c.Facing);
        EXPECT_EQ(CellOfBearing(c.Tenths), c.Facing);
        EXPECT_EQ(facing.SittingCell, c.Sitting);
        EXPECT_EQ(facing.Kua, c.Kua);
        EXPECT_EQ(facing.NearCell, c.Near);
    }
}

TEST(HouseFacing, EverySittingDirectionHasItsNumberAndGroup) {
    struct Case {
        std::size_t Sitting;
        std::int16_t Kua;
        TKuaGroup Group;
    };
    const Case cases[] = {{N, 1, TKuaGroup::East},  {SW, 2, TKuaGroup::West},
                          {E, 3, TKuaGroup::East},  {SE, 4, TKuaGroup::East},
                          {NW, 6, TKuaGroup::West}, {W, 7, TKuaGroup::West},
                          {NE, 8, TKuaGroup::West}, {S, 9, TKuaGroup::East}};
    for (const Case& c : cases) {
        // The table is keyed by the sitting side, so the opposite cell is passed as the facing;
        // getting the sitting cell back shows that the two conversions agree.
        const THouseFacing house = HouseFacingToward(OppositeCell(c.Sitting));
        EXPECT_EQ(house.SittingCell, c.Sitting);
        EXPECT_EQ(house.Kua, c.Kua);
        EXPECT_EQ(KuaGroupOf(house.Kua), c.Group);
        // HouseFacingOf takes tenths, hence the factor 10; both ways of building a house must give
        // the same kua.
        EXPECT_EQ(HouseFacingOf(CompassDegreesOfCell(house.FacingCell) * 10).Kua, c.Kua);
    }
    EXPECT_EQ(KuaGroupOf(0), TKuaGroup::None);
    EXPECT_EQ(KuaGroupOf(5), TKuaGroup::None);
}

TEST(HouseFacing, BearingTextsParseAndPrint) {
    struct Case {
        const char* Text;
        std::optional<int> Tenths;
    };
    // Spaces around the number and a decimal comma are accepted. The range ends at 359.9, so 360
    // is refused and not turned into 0. At most one decimal is allowed, with digits on both sides
    // of the separator. The last text doesn't fit a 32-bit int and must be refused instead of
    // wrapping to some valid bearing.
    const Case cases[] = {{"0", 0},
                          {"45", 450},
                          {"45.5", 455},
                          {"359.9", 3599},
                          {" 22,4 ", 224},
                          {"360", std::nullopt},
                          {"-1", std::nullopt},
                          {"12.34", std::nullopt},
                          {"", std::nullopt},
                          {"4x", std::nullopt},
                          {"1e2", std::nullopt},
                          {".5", std::nullopt},
                          {"45.", std::nullopt},
                          {"99999999999", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ParseBearingTenths(c.Text), c.Tenths);
    }
    // A zero decimal is dropped, while a bearing below one degree keeps its leading 0.
    EXPECT_EQ(BearingText(450), "45");
    EXPECT_EQ(BearingText(3599), "359.9");
    EXPECT_EQ(BearingText(5), "0.5");
}

} // namespace
} // namespace tessivar
