// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/words/CompassWords.h"

#include <array>
#include <type_traits>

namespace tessivar {
namespace {

// Gives the English source words for chart cells, sector kinds and kua numbers out of tables of
// ten, which At reads by index. Entries 0 and 5 are empty in all three, and an index outside 0 to
// 9 gets entry 0, so a caller gets an empty word and not a read past the table. The cells run row
// by row with north at the top: 4 is West, 9 is South East.
constexpr std::array<TSourceText, 10> Directions = {
    TESSIVAR_TEXT("Direction", ""),      TESSIVAR_TEXT("Direction", "North West"),
    TESSIVAR_TEXT("Direction", "North"), TESSIVAR_TEXT("Direction", "North East"),
    TESSIVAR_TEXT("Direction", "West"),  TESSIVAR_TEXT("Direction", ""),
    TESSIVAR_TEXT("Direction", "East"),  TESSIVAR_TEXT("Direction", "South West"),
    TESSIVAR_TEXT("Direction", "South"), TESSIVAR_TEXT("Direction", "South East")};

constexpr std::array<TSourceText, 10> Sectors = {
    TESSIVAR_TEXT("Sector", ""),           TESSIVAR_TEXT("Sector", "Prosperity"),
    TESSIVAR_TEXT("Sector", "Health"),     TESSIVAR_TEXT("Sector", "Longevity"),
    TESSIVAR_TEXT("Sector", "Excellent"),  TESSIVAR_TEXT("Sector", ""),
    TESSIVAR_TEXT("Sector", "Disaster"),   TESSIVAR_TEXT("Sector", "Spook"),
    TESSIVAR_TEXT("Sector", "Irritation"), TESSIVAR_TEXT("Sector", "Death")};

constexpr std::array<TSourceText, 10> Trigrams = {
    TESSIVAR_TEXT("Trigram", ""),     TESSIVAR_TEXT("Trigram", "Kan"),
    TESSIVAR_TEXT("Trigram", "Kun"),  TESSIVAR_TEXT("Trigram", "Chen"),
    TESSIVAR_TEXT("Trigram", "Xun"),  TESSIVAR_TEXT("Trigram", ""),
    TESSIVAR_TEXT("Trigram", "Qian"), TESSIVAR_TEXT("Trigram", "Dui"),
    TESSIVAR_TEXT("Trigram", "Gen"),  TESSIVAR_TEXT("Trigram", "Li")};

// The sign is tested before the cast to an unsigned type: a kua of -1 gives entry 0, as 12 does.
// The constexpr branch keeps the comparison away from unsigned indexes such as a cell, where it
// could not be true.
template <typename TIndex>
TSourceText At(const std::array<TSourceText, 10>& table, TIndex index) {
    if constexpr (std::is_signed_v<TIndex>) {
        if (index < 0) {
            return table[0];
        }
    }
    const auto at = static_cast<std::size_t>(index);
    return at < table.size() ? table[at] : table[0];
}

} // namespace

TSourceText DirectionWord(std::size_t cell) {
    return At(Directions, cell);
}

TSourceText SectorWord(TSectorKind kind) {
    return At(Sectors, kind);
}

TSourceText TrigramWord(std::int16_t kua) {
    return At(Trigrams, kua);
}

TSourceText SectorRatingWord(TSectorKind kind) {
    if (IsGoodSector(kind)) {
        return TESSIVAR_TEXT("Sector", "good");
    }
    if (IsBadSector(kind)) {
        return TESSIVAR_TEXT("Sector", "bad");
    }
    return TESSIVAR_TEXT("Sector", "");
}

} // namespace tessivar
