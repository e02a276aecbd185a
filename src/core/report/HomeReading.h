// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/arithmetic/DirectionChart.h"
#include "core/arithmetic/HouseFacing.h"
#include "core/common/Phrase.h"
#include "core/profile/ProfileRecord.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// How a direction of the house suits the people read: one person's good or
// bad sector, or a household's good for all, some or none of those with a
// chart; unrated when nobody read has one.
enum class TSectorTint { Unrated, GoodForAll, GoodForSome, GoodForNone };

// One of the house's eight sectors as the plan shows it and a reader hears it.
struct THomeSector {
    std::size_t Cell = 0;
    int CompassDegrees = 0; // the middle of the sector, clockwise from North
    TSectorKind HouseKind = 0;
    TSectorTint Tint = TSectorTint::Unrated;
    TPhrase Direction;   // "North East"
    TPhrase HouseLabel;  // "House: Prosperity"
    TPhrase RatingLabel; // "Health, good" or "good for 2 of 3"; empty when unrated
    TPhrase Spoken;      // all of it in one sentence, for a screen reader
};

// The reading of one home for one person or a household, composed once: the
// dialog shows it, the paper prints it, the command line exports it.
struct THomeReading {
    TPhrase Title;         // "Home Reading"
    TPhrase DocumentTitle; // "Home Reading: Flat"
    TPhrase Heading;       // "Flat: main door facing 45 degrees (magnetic)"
    std::string HomeName;  // UTF-8
    int BearingTenths = 0;
    THouseFacing Facing;
    // The house, the other side of a near edge, then each person's group and door.
    std::vector<TPhrase> Lines;
    // Clockwise from North.
    std::vector<THomeSector> Sectors;
};

// `homeName` is UTF-8; the people are read as the house reading reads them.
THomeReading ComposeHomeReading(std::string_view homeName, int bearingTenths,
                                std::span<const TProfileRecord> people,
                                bool fromStartOfSpring = false);

} // namespace tessivar
