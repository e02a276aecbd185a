// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/FieldText.h"
#include "core/profile/ProfileRecord.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

namespace tessivar {

// A record as the program makes one for a new profile: zero bytes, the dialog's
// fields filled in, the list text composed. Female is the other radio button.
inline TProfileRecord MakeRecord(std::string_view name, std::uint16_t male, std::string_view day,
                                 std::string_view month, std::string_view year) {
    TProfileRecord record{};
    StoreFieldText(record.Name, name);
    record.Male = male;
    record.Female = male == 1 ? 0 : 1;
    StoreFieldText(record.Day, day);
    StoreFieldText(record.Month, month);
    StoreFieldText(record.Year, year);
    BuildListText(record);
    return record;
}

inline std::unique_ptr<TProfile> MakeProfile(const TProfileRecord& record) {
    return std::make_unique<TProfile>(record);
}

// A zeroed profile holding only the given key, for tests of order and storage
// where the other fields do not matter.
inline std::unique_ptr<TProfile> ProfileWithKey(std::string_view listText) {
    auto profile = std::make_unique<TProfile>();
    StoreFieldText(profile->Data.ListText, listText);
    return profile;
}

// The profiles tessivar_sample writes, for screenshots and for trying the
// program out, in the order it adds them.
inline std::vector<TProfileRecord> SampleRecords() {
    return {MakeRecord("Zevo Dodo", 1, "5", "3", "1960"),
            MakeRecord("Ann Kivu", 0, "1", "1", "1960"),
            MakeRecord("Boro Tane", 1, "23", "11", "1984"),
            MakeRecord("Lusa Meri", 0, "14", "7", "1992")};
}

// count male profiles born 1 Jan 2000, "Person 00000" onwards.
inline std::vector<TProfileRecord> NumberedRecords(int count) {
    std::vector<TProfileRecord> records;
    for (int i = 0; i < count; ++i) {
        char name[sizeof "Person -2147483648"];
        std::snprintf(name, sizeof name, "Person %05d", i);
        records.push_back(MakeRecord(name, 1, "1", "1", "2000"));
    }
    return records;
}

} // namespace tessivar
