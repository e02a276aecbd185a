#pragma once

#include "profile/FieldText.h"
#include "profile/ProfileCollection.h"
#include "profile/ProfileRecord.h"

#include <cstdio>
#include <memory>
#include <vector>

namespace tessivar {

// count profiles as the program makes them, in key order:
// "Person 00000, Male, 1 Jan 2000", "Person 00001, ...".
inline TProfileCollection SortedProfiles(int count) {
    std::vector<std::unique_ptr<TProfile>> profiles;
    for (int i = 0; i < count; ++i) {
        TProfileRecord record{};
        char name[sizeof "Person -2147483648"];
        std::snprintf(name, sizeof name, "Person %05d", i);
        StoreFieldText(record.Name, name);
        record.Male = 1;
        StoreFieldText(record.Day, "1");
        StoreFieldText(record.Month, "1");
        StoreFieldText(record.Year, "2000");
        BuildListText(record);
        profiles.push_back(std::make_unique<TProfile>(record));
    }
    return TProfileCollection(std::move(profiles), TProfileCollection::MaxCount,
                              TProfileCollection::DefaultGrowthStep, 0);
}

} // namespace tessivar
