// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arithmetic/PlanTurn.h"

#include <gtest/gtest.h>

namespace tessivar {
namespace {

// Checks the geometry that turns a plan so that its door side agrees with the door's compass
// bearing. Plan degrees run clockwise from up: top 0, right 90, bottom 180, left 270. North comes
// out as the door's plan degrees minus its bearing plus the turn by hand, brought into 0 to 360,
// and PlanDegreesOf goes the other way.
TEST(PlanTurn, DoorSideAndBearingPutNorthOnThePlan) {
    struct Case {
        const char* What;
        TPlanSide Door;
        // In tenths of a degree, while Turn and North are whole degrees: 3599 on the left gives
        // 270 - 359.9 = -89.9, so 270.1.
        int BearingTenths;
        double Turn;
        double North;
    };
    const Case cases[] = {
        {"door at the top facing North: North is up", TPlanSide::Top, 0, 0, 0},
        {"door at the bottom facing South: North is up", TPlanSide::Bottom, 1800, 0, 0},
        {"door at the bottom facing North: North is down", TPlanSide::Bottom, 0, 0, 180},
        {"door on the right facing East: North is up", TPlanSide::Right, 900, 0, 0},
        {"door on the right facing North East: North is 45 right of up", TPlanSide::Right, 450, 0,
         45},
        {"door at the top facing North East: North is 45 left of up", TPlanSide::Top, 450, 0, 315},
        {"door on the left facing 359.9", TPlanSide::Left, 3599, 0, 270.1},
        {"a turn by hand is added", TPlanSide::Top, 450, 10, 325},
        {"a turn by hand past a whole turn", TPlanSide::Top, 0, -370, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_NEAR(NorthOnPlan(DoorDegreesOfSide(c.Door), c.BearingTenths, c.Turn), c.North, 1e-9);
        // The door's own bearing comes out where the door looks on the plan.
        const double north = NorthOnPlan(DoorDegreesOfSide(c.Door), c.BearingTenths, 0);
        // The sum must wrap to 0, not stop at 360: a top door at 45 has North at 315, and 45 + 315
        // is a whole turn.
        EXPECT_NEAR(PlanDegreesOf(c.BearingTenths / 10.0, north), DoorDegreesOfSide(c.Door), 1e-9);
    }
}

TEST(PlanTurn, SidesByNameAndByNearness) {
    EXPECT_EQ(PlanSideNamed("top"), TPlanSide::Top);
    EXPECT_EQ(PlanSideNamed("right"), TPlanSide::Right);
    EXPECT_EQ(PlanSideNamed("bottom"), TPlanSide::Bottom);
    EXPECT_EQ(PlanSideNamed("left"), TPlanSide::Left);
    // Names match by case; an unknown one gives an empty result.
    EXPECT_FALSE(PlanSideNamed("Top"));
    EXPECT_FALSE(PlanSideNamed("north"));
    struct Case {
        double X, Y;
        TPlanSide Side;
    };
    // A box from (0, 0) to (200, 100).
    const Case cases[] = {{100, 5, TPlanSide::Top},
                          {195, 50, TPlanSide::Right},
                          {100, 90, TPlanSide::Bottom},
                          {3, 60, TPlanSide::Left},
                          {185, 20, TPlanSide::Right}};
    for (const Case& c : cases) {
        // Y grows downwards. The point (185, 20) is 15 from the right edge and 20 from the top, so
        // right wins.
        EXPECT_EQ(NearestSide(0, 0, 200, 100, c.X, c.Y), c.Side) << c.X << "," << c.Y;
    }
}

} // namespace
} // namespace tessivar
