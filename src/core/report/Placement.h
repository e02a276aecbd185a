// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/arithmetic/DirectionChart.h"
#include "core/common/Phrase.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessivar {

// The things a reader asks a place for, in the order the answer gives them.
enum class TPlacementItem { MainDoor, Bed, Desk, DiningTable, Altar, Kitchen, StoreroomAndToilet };

inline constexpr std::array<TPlacementItem, 7> PlacementItems = {
    TPlacementItem::MainDoor,          TPlacementItem::Bed,   TPlacementItem::Desk,
    TPlacementItem::DiningTable,       TPlacementItem::Altar, TPlacementItem::Kitchen,
    TPlacementItem::StoreroomAndToilet};

// The sectors as their verdicts rank them: Excellent ("The Prime Location"),
// Prosperity ("The best location."), Health and Longevity; then the bad ones,
// which no verdict ranks, by their kind.
inline constexpr std::array<TSectorKind, 8> RankedSectors = {4, 1, 2, 3, 6, 7, 8, 9};

// Where a sector stands in RankedSectors; past the end for 0, 5 and the rest.
std::size_t SectorRank(TSectorKind kind);

// The sectors whose description names the item among what it suits, ranked.
std::vector<TSectorKind> SectorsNaming(TPlacementItem item);

struct TPlacedSector {
    std::size_t Cell;
    TSectorKind Kind;
};

struct TPlacementRow {
    TPlacementItem Item;
    std::vector<TPlacedSector> Sectors;
};

// Each item with the chart's directions whose sector names it, ranked; none
// for a chart without ratings.
std::vector<TPlacementRow> PlacementRows(const TDirectionChart& chart);

// A direction and a sector in the reader's words.
TPhrase DirectionPhrase(std::size_t cell);
TPhrase SectorPhrase(TSectorKind kind);
// A direction and what it holds in brackets: "North (Excellent for Ann)".
TPhrase DirectionWith(std::size_t cell, TPhrase what);
// "North East (Prosperity)".
TPhrase PlacedSectorPhrase(const TPlacedSector& sector);

// A row of what goes where, as the reading gives it: the item, its directions
// ("North (Excellent), South East (Prosperity)") and, where the sectors that
// name it are both good and bad, a line that says so.
struct TPlacementLine {
    TPhrase Item;
    TPhrase Sectors;
    std::optional<TPhrase> Note;
};
std::vector<TPlacementLine> PlacementLines(const TDirectionChart& chart);
// "Main door: North (Excellent), ..." and its note, one line each.
std::vector<TPhrase> PlacementTextLines(const std::vector<TPlacementLine>& lines);
// Over those lines in the dialog.
TSourceText PlacementHeading();

// "Kan (1): East group, element Water"; none for a kua without a chart.
std::optional<TPhrase> KuaGroupLine(std::int16_t kua);

} // namespace tessivar
