// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessivar {

// A compass bearing in tenths of a degree, 0 up to (not including) 3600,
// clockwise from North, as a compass reads it.
inline constexpr int BearingTenthsPerTurn = 3600;
// A bearing this close to the edge of its sector (or closer) is told so.
inline constexpr int NearBoundaryTenths = 30;

// The chart's cell of each sector, clockwise from North.
inline constexpr std::array<std::size_t, 8> CellsClockwise = {2, 3, 6, 9, 8, 7, 4, 1};

// The house as its main door's facing bearing gives it. Cells are those of
// the direction chart (1 North West .. 9 South East).
struct THouseFacing {
    std::size_t FacingCell = 0;
    std::size_t SittingCell = 0;
    // The number and trigram of the sitting direction.
    std::int16_t Kua = 0;
    // Where the bearing lies within 3 degrees of the next sector: that
    // sector's cell, else 0.
    std::size_t NearCell = 0;
};

// Sectors are 45 degrees wide, North from 337.5 up to 22.5; a bearing on an
// edge belongs to the sector that starts there.
std::size_t CellOfBearing(int bearingTenths);
THouseFacing HouseFacingOf(int bearingTenths);
// The facing and the house of a door facing the middle of `facingCell`.
THouseFacing HouseFacingToward(std::size_t facingCell);

// The direction across the centre.
constexpr std::size_t OppositeCell(std::size_t cell) {
    return 10 - cell;
}
// The middle of a direction's sector, in degrees from North.
int CompassDegreesOfCell(std::size_t cell);

// "45.5" or "45": the form a bearing is typed and written in.
std::optional<int> ParseBearingTenths(std::string_view text);
std::string BearingText(int bearingTenths);

} // namespace tessivar
