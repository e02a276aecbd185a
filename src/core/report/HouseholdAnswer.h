// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/arithmetic/DirectionChart.h"
#include "core/common/Phrase.h"

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace tessivar {

// Two members, by their place in the household, who sleep in one bedroom.
struct TSharedBedroom {
    std::size_t First;
    std::size_t Second;
};

// Where the household's main door should face. A member without a chart
// counts for nothing.
struct THouseholdDoor {
    // The chosen direction's chart cell; 0 when no member has a chart.
    std::size_t Cell = 0;
    bool GoodForEveryone = false;
    // The other directions good for everyone, best first.
    std::vector<std::size_t> Alternatives{};
    // Where the choice is good for fewer than all: the members it is bad for.
    std::vector<std::size_t> BadFor{};
    // How many members with a chart it is good for, and how many have one.
    std::size_t GoodCount = 0;
    std::size_t Counted = 0;
};

// One bedroom: its sleepers and the directions good for all of them, best
// first.
struct THouseholdBedroom {
    std::vector<std::size_t> Members;
    std::vector<std::size_t> Cells;
};

struct THouseholdAnswer {
    std::vector<TDirectionChart> Charts;
    THouseholdDoor Door;
    std::vector<THouseholdBedroom> Bedrooms;
};

// Among the directions good for everyone, the one that is Excellent or
// Prosperity for the most members (a tie goes to the first member's
// Excellent, then to that member's Prosperity, then round the compass from
// North); where none is good for everyone, the one good for the most, so
// chosen. A bedroom for each member with a chart, the shared one for its two.
THouseholdAnswer AnswerHousehold(std::span<const TDirectionChart> charts,
                                 std::optional<TSharedBedroom> shared = std::nullopt);

// The answer's lines: the door, the other doors good for everyone, then the
// bedrooms; `labels` name the members in the household's order.
std::vector<TPhrase> HouseholdAnswerLines(const THouseholdAnswer& answer,
                                          std::span<const TPhrase> labels);

} // namespace tessivar
