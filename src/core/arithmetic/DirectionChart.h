// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tessivar {

// 0 no rating, 1..4 good sectors (4 Excellent), 5 the centre, 6..9 bad sectors.
using TSectorKind = std::int16_t;

// Cells 1..9 run row by row from North West to South East; cell 0 is unused.
using TDirectionChart = std::array<TSectorKind, 10>;

inline constexpr TSectorKind ProsperitySector = 1;
inline constexpr TSectorKind ExcellentSector = 4;

// Prosperity, Health, Longevity and Excellent; Disaster, Spook, Irritation and Death.
constexpr bool IsGoodSector(TSectorKind kind) {
    return kind >= 1 && kind <= 4;
}
constexpr bool IsBadSector(TSectorKind kind) {
    return kind >= 6 && kind <= 9;
}
inline constexpr int CentreCell = 5;
// The chart's cells row by row, the centre left out.
inline constexpr std::array<std::size_t, 8> OuterCells = {1, 2, 3, 4, 6, 7, 8, 9};
// The same round the compass: North, North East, East, ... North West.
inline constexpr std::array<std::size_t, 8> CompassCells = {2, 3, 6, 9, 8, 7, 4, 1};

// Writes cells 1..9: the kua's ratings, or all 0 for a kua without them.
void FillDirectionChart(TDirectionChart& chart, std::int16_t kua);

// Constant text, empty for 0, 5 and anything outside 1..9.
const char* SectorName(TSectorKind kind);
// The same as a text to translate.
TSourceText SectorSource(TSectorKind kind);
// Its classical name in pinyin, "Sheng Qi" for Prosperity; empty where SectorName is.
std::string_view SectorPinyin(TSectorKind kind);

} // namespace tessivar
