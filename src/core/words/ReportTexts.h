// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/arithmetic/DirectionChart.h"
#include "core/common/Phrase.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tessivar {

// The report dialogs compose their texts in a buffer of this size, where
// whatever would run past the end is dropped.
inline constexpr std::size_t DetailsTextLimit = 1024;

// What the user may type into a details box.
inline constexpr std::size_t DetailsBoxLimit = DetailsTextLimit - 1;

// The household reading's title: its dialog's caption and its page's heading.
inline constexpr std::string_view HouseholdTitle = "Household Reading";

extern const TSourceText SectorInstructionText;
extern const TSourceText NumberInstructionText;

// Caption of the centre button: trigram and kua, e.g. "Kan (1)"; " (0)" for kua 0.
TPhrase CentreCaption(std::int16_t kua);
// The kua and trigram under a printed reading's heading, e.g. "Kua and trigram: Kan (1)".
TPhrase KuaLine(std::int16_t kua);

// A chart cell's direction, e.g. "North West"; empty for the centre.
TSourceText DirectionName(std::size_t cell);
// A sector's name as its button shows it, e.g. "Prosperity"; empty for 0 and 5.
TPhrase SectorCaption(TSectorKind kind);
TPhrase TalentCaption(std::int16_t talentValue);
TPhrase LifeCaption(std::int16_t lifeValue);

// "This is your <caption> sector." with the sector's verdict, meaning and
// suitable rooms under it; the heading alone for 0, 5 or anything outside 1..9.
TPhrase SectorText(const TPhrase& caption, TSectorKind kind);

// What a sector suits, as its description's last line gives it; empty for 0,
// 5 or anything outside 1..9.
std::string_view SectorRoomsText(TSectorKind kind);

// The kua group and the direction of the Excellent sector, the one the main
// door should face; no direction when the chart has no Excellent sector.
TPhrase CentreText(const TPhrase& caption, const TDirectionChart& chart);

TPhrase TalentText(const TPhrase& caption);

// Life Numbers 1..9 have a trait; a larger one that one more reduction takes
// to 1..9 gets a line with that number and its trait.
TPhrase LifeText(const TPhrase& caption, std::int16_t lifeValue);

} // namespace tessivar
