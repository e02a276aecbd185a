// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arithmetic/PlanTurn.h"

#include <array>
#include <cmath>

namespace tessivar {
namespace {

// Places doors and compass directions on a drawn plan. A side gives the door's angle, NorthOnPlan
// combines it with the door's bearing, and PlanDegreesOf turns other directions by the result.
struct TSideName {
    std::string_view Name;
    TPlanSide Side;
};
constexpr std::array<TSideName, 4> SideNames = {{{"top", TPlanSide::Top},
                                                 {"right", TPlanSide::Right},
                                                 {"bottom", TPlanSide::Bottom},
                                                 {"left", TPlanSide::Left}}};

} // namespace

double DoorDegreesOfSide(TPlanSide side) {
    // Relies on the enum running clockwise from Top = 0: Right is 90, Left 270.
    return 90.0 * static_cast<int>(side);
}

std::optional<TPlanSide> PlanSideNamed(std::string_view name) {
    for (const TSideName& side : SideNames) {
        if (side.Name == name) {
            return side.Side;
        }
    }
    return std::nullopt;
}

TPlanSide NearestSide(double left, double top, double right, double bottom, double x, double y) {
    // In the order of TPlanSide, since the index is cast to a side below. On a tie the earlier
    // side wins, so the top left corner counts as Top.
    const std::array<double, 4> distances = {std::abs(y - top), std::abs(right - x),
                                             std::abs(bottom - y), std::abs(x - left)};
    std::size_t nearest = 0;
    for (std::size_t side = 1; side < distances.size(); ++side) {
        if (distances[side] < distances[nearest]) {
            nearest = side;
        }
    }
    return static_cast<TPlanSide>(nearest);
}

double WithinTurn(double degrees) {
    const double within = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input: -30 stays -30 and becomes 330 here.
    return within < 0 ? within + 360.0 : within;
}

double NorthOnPlan(double doorDegrees, int bearingTenths, double turnDegrees) {
    // A door in the right side (90) facing 45 degrees puts North at 45.
    return WithinTurn(doorDegrees - bearingTenths / 10.0 + turnDegrees);
}

double PlanDegreesOf(double compassDegrees, double northOnPlan) {
    return WithinTurn(northOnPlan + compassDegrees);
}

} // namespace tessivar
