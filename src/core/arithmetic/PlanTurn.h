// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string_view>

namespace tessivar {

// Angles on a plan are degrees clockwise from the plan's top, as the plan lies
// on the screen or the page (y grows downward).

// The sides of a plan, each by the way a door in it looks out.
enum class TPlanSide { Top, Right, Bottom, Left };
double DoorDegreesOfSide(TPlanSide side);
// "top", "right", "bottom", "left"
std::optional<TPlanSide> PlanSideNamed(std::string_view name);

// The side of the box (left, top, right, bottom) nearest to a point in it.
TPlanSide NearestSide(double left, double top, double right, double bottom, double x, double y);

// Within one turn: 0 up to (not including) 360.
double WithinTurn(double degrees);

// Where North lies on the plan: the door looks out at `doorDegrees` on the
// plan and at the bearing on the compass; the reader's turn is added.
double NorthOnPlan(double doorDegrees, int bearingTenths, double turnDegrees);
// A compass direction (degrees from North) drawn on that plan.
double PlanDegreesOf(double compassDegrees, double northOnPlan);

} // namespace tessivar
