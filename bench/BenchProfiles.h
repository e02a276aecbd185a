// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/ProfileCollection.h"
#include "tests/support/core/RecordBuilder.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace tessivar {

// count profiles as the program makes them, in key order:
// "Person 00000, Male, 1 Jan 2000", "Person 00001, ...".
inline TProfileCollection SortedProfiles(int count) {
    std::vector<std::unique_ptr<TProfile>> profiles;
    for (int i = 0; i < count; ++i) {
        char name[sizeof "Person -2147483648"];
        std::snprintf(name, sizeof name, "Person %05d", i);
        profiles.push_back(MakeProfile(MakeRecord(name, 1, "1", "1", "2000")));
    }
    return TProfileCollection(std::move(profiles), TProfileCollection::MaxCount,
                              TProfileCollection::DefaultGrowthStep, 0);
}

} // namespace tessivar
