// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arithmetic/HouseFacing.h"

#include <array>
#include <string>

namespace tessivar {
namespace {

// Turns a bearing in tenths of a degree into chart cells, and reads and writes that bearing as
// text. ClockwisePlace picks one of eight sectors, CellsClockwise maps it to a cell, and the cell
// opposite gives the kua. The arithmetic expects bearings from 0 to 3599, the range
// ParseBearingTenths yields.
constexpr int SectorTenths = BearingTenthsPerTurn / 8;

// A house takes the number of the direction it sits in, by chart cell.
constexpr std::array<std::int16_t, 10> KuaOfSittingCell = {0, 6, 1, 8, 7, 0, 3, 2, 9, 4};

// Adding half a sector puts the edges at 22.5, 67.5 and so on: 225 gives place 1. The modulo
// brings 3375 and above, place 8, back to North.
std::size_t ClockwisePlace(int bearingTenths) {
    return static_cast<std::size_t>(((bearingTenths + SectorTenths / 2) / SectorTenths) % 8);
}

} // namespace

std::size_t CellOfBearing(int bearingTenths) {
    return CellsClockwise[ClockwisePlace(bearingTenths)];
}

THouseFacing HouseFacingToward(std::size_t facingCell) {
    THouseFacing facing;
    facing.FacingCell = facingCell;
    facing.SittingCell = OppositeCell(facingCell);
    facing.Kua = KuaOfSittingCell[facing.SittingCell];
    return facing;
}

THouseFacing HouseFacingOf(int bearingTenths) {
    const std::size_t place = ClockwisePlace(bearingTenths);
    THouseFacing facing = HouseFacingToward(CellsClockwise[place]);
    // Tenths past the sector's starting edge: 250 gives 25, so North, one place back, is near.
    // Adding 7 steps back without going negative.
    const int intoSector = (bearingTenths + SectorTenths / 2) % SectorTenths;
    if (intoSector <= NearBoundaryTenths) {
        facing.NearCell = CellsClockwise[(place + 7) % 8];
    } else if (SectorTenths - intoSector <= NearBoundaryTenths) {
        facing.NearCell = CellsClockwise[(place + 1) % 8];
    }
    return facing;
}

int CompassDegreesOfCell(std::size_t cell) {
    for (std::size_t place = 0; place < CellsClockwise.size(); ++place) {
        if (CellsClockwise[place] == cell) {
            return static_cast<int>(place) * 45;
        }
    }
    // A cell off the ring, such as the centre, gets the same 0 as North.
    return 0;
}

std::optional<int> ParseBearingTenths(std::string_view text) {
    while (!text.empty() && text.front() == ' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    int whole = 0;
    std::size_t at = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        whole = whole * 10 + (text[at] - '0');
        // Checked at each digit, so a long number cannot overflow; 360 itself is refused.
        if (whole >= BearingTenthsPerTurn / 10) {
            return std::nullopt;
        }
    }
    if (at == 0) {
        return std::nullopt;
    }
    int tenths = 0;
    if (at < text.size()) {
        // One decimal at most, after a point or a comma, as the reader writes it.
        if ((text[at] != '.' && text[at] != ',') || text.size() != at + 2 || text[at + 1] < '0' ||
            text[at + 1] > '9') {
            return std::nullopt;
        }
        tenths = text[at + 1] - '0';
    }
    return whole * 10 + tenths;
}

std::string BearingText(int bearingTenths) {
    std::string text = std::to_string(bearingTenths / 10);
    if (bearingTenths % 10 != 0) {
        text += '.';
        text += static_cast<char>('0' + bearingTenths % 10);
    }
    return text;
}

} // namespace tessivar
