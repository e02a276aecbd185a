// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"
#include "core/profile/ProfileRecord.h"
#include "core/report/HouseholdAnswer.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace tessivar {

// A household is read for this many members.
inline constexpr std::size_t HouseholdMinMembers = 2;
inline constexpr std::size_t HouseholdMaxMembers = 8;

// Whether that many members can be read together.
constexpr bool HouseholdSizeFits(std::size_t members) {
    return members >= HouseholdMinMembers && members <= HouseholdMaxMembers;
}
// Whether a household can be chosen from that many profiles.
constexpr bool HouseholdCanBeChosenFrom(std::size_t profiles) {
    return profiles >= HouseholdMinMembers;
}
// Whether a household of that many takes no one more.
constexpr bool HouseholdIsFull(std::size_t members) {
    return members >= HouseholdMaxMembers;
}

// Over the list of profiles to choose from.
TPhrase HouseholdPickerPrompt();
// Told when one more member is ticked than a household may have.
TPhrase HouseholdLimitText();
// What a screen reader adds to a profile of that list.
TSourceText HouseholdTickText(bool ticked);

struct THouseholdMember {
    // What the column and the lines call the member: the name, or the list
    // text where two members share a name.
    TPhrase Label;
    // List text, kua and trigram, e.g. "Zevo Dodo, Male, 5 Mar 1999: Kan (1)".
    TPhrase Line;
    bool HasChart;
};

// A member's sector in one direction, e.g. "Excellent (good)"; for a member
// without a chart, "no chart".
struct THouseholdCell {
    TPhrase Text;
    bool Good;
};

struct THouseholdRow {
    TPhrase Direction;
    std::vector<THouseholdCell> Cells; // by member
};

// A household's reading, composed once: the dialog shows it, the pages print
// it, each in the reader's words.
struct THouseholdReading {
    // The dialog's caption; the PDF's title adds the members' labels.
    TPhrase Title;
    TPhrase PdfTitle;
    // The members' labels, e.g. "Ann, Eve, Zed".
    TPhrase Household;
    std::vector<THouseholdMember> Members;
    // Round the compass from North.
    std::vector<THouseholdRow> Rows;
    // Under the table: the directions good for everyone and for fewer, the
    // groups of the same good directions, the main door, the bedrooms, the
    // members left out and the solar year's line of each member it concerns.
    std::vector<TPhrase> Lines;
    // The same on paper, where the solar year's lines cannot point to the menu.
    std::vector<TPhrase> PaperLines;
};

// The members in the order given, each read as the house reading reads them;
// `shared` two of them, by their place in `members`, who share a bedroom.
THouseholdReading ComposeHouseholdReading(std::span<const TProfileRecord> members,
                                          bool fromStartOfSpring = false,
                                          std::optional<TSharedBedroom> shared = std::nullopt);

} // namespace tessivar
