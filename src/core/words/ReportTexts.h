// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/arithmetic/DirectionChart.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessivar {

// A text composed the way the report dialogs compose theirs: in a buffer of
// fixed size, where whatever would run past the end is dropped.
template <std::size_t Limit>
class TBoundedText {
public:
    static constexpr std::size_t MaxLength = Limit;

    void Assign(std::string_view piece) {
        Text.clear();
        Append(piece);
    }
    void Append(std::string_view piece) { Text.append(piece.substr(0, Limit - Text.size())); }
    std::string_view View() const { return Text; }

private:
    std::string Text;
};

using TDetailsText = TBoundedText<1024>;

// What the user may type into a details box.
inline constexpr std::size_t DetailsBoxLimit = TDetailsText::MaxLength - 1;

inline constexpr std::string_view LineBreak = "\r\n";

// The household reading's title: its dialog's caption and its page's heading.
inline constexpr std::string_view HouseholdTitle = "Household Reading";

inline constexpr std::string_view SectorInstructionText =
    "Click each of the above buttons to view the details for the sector.";
inline constexpr std::string_view NumberInstructionText =
    "Click each of the above buttons to view the details for the number.";

// Caption of the centre button: trigram and kua, e.g. "Kan (1)"; " (0)" for kua 0.
std::string CentreCaption(std::int16_t kua);
// The kua and trigram under a printed reading's heading, e.g. "Kua and trigram: Kan (1)".
std::string KuaLine(std::int16_t kua);
// A chart cell's direction, e.g. "North West"; empty for the centre.
std::string_view DirectionName(std::size_t cell);
std::string TalentCaption(std::int16_t talentValue);
std::string LifeCaption(std::int16_t lifeValue);

// "This is your <caption> sector." and a line break, replacing the text.
void ComposeSectorHeading(TDetailsText& details, std::string_view caption);

// Verdict, meaning and suitable rooms of a sector; nothing for 0, 5 or
// anything outside 1..9.
void AppendSectorDescription(TDetailsText& details, TSectorKind kind);

// What a sector suits, as its description's last line gives it; empty for 0,
// 5 or anything outside 1..9.
std::string_view SectorRoomsText(TSectorKind kind);

// The kua group and the direction of the Excellent sector, the one the main
// door should face; no direction when the chart has no Excellent sector.
void ComposeCentreText(TDetailsText& details, std::string_view caption,
                       const TDirectionChart& chart);

void ComposeTalentText(TDetailsText& details, std::string_view caption);

// Life Numbers 1..9 have a trait; a larger one that one more reduction takes
// to 1..9 gets a line with that number and its trait.
void ComposeLifeText(TDetailsText& details, std::string_view caption, std::int16_t lifeValue);

} // namespace tessivar
