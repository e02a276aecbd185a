// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileCollection.h"

#include "core/profile/FieldText.h"

#include <cassert>
#include <utility>

namespace tessivar {

std::string_view ProfileKey(const TProfile& profile) {
    // The view points into the profile itself, so it must not be used once that profile is
    // deleted.
    return FieldText(profile.Data.ListText);
}

TProfileCollection::TProfileCollection() {
    Profiles.reserve(static_cast<std::size_t>(CapacityValue));
}

// Delegating first makes the object complete, so its destructor deletes the
// released profiles should SetCapacity fail to reserve the slots.
TProfileCollection::TProfileCollection(std::vector<std::unique_ptr<TProfile>> profilesInFileOrder,
                                       std::int16_t capacity, std::int16_t growthStep,
                                       std::uint8_t allowDuplicates)
    : TProfileCollection() {
    assert(profilesInFileOrder.size() <= static_cast<std::size_t>(MaxCount));
    // Room for all comes first, so push_back cannot throw between release() and the pointer being
    // stored, which would leak the profile.
    Profiles.reserve(profilesInFileOrder.size());
    for (std::unique_ptr<TProfile>& profile : profilesInFileOrder) {
        Profiles.push_back(profile.release());
    }
    GrowthStepValue = growthStep;
    AllowDuplicatesValue = allowDuplicates;
    // Starts from the count, the least SetCapacity allows: 12 profiles with a recorded capacity of
    // 10 end at 12, with 20 at 20.
    CapacityValue = ProfileCount();
    SetCapacity(capacity);
}

// The exchange empties the other's slots, so its destructor does not delete profiles that now
// belong here.
TProfileCollection::TProfileCollection(TProfileCollection&& other) noexcept
    : Profiles(std::exchange(other.Profiles, {})),
      CapacityValue(std::exchange(other.CapacityValue, DefaultCapacity)),
      GrowthStepValue(std::exchange(other.GrowthStepValue, DefaultGrowthStep)),
      AllowDuplicatesValue(std::exchange(other.AllowDuplicatesValue, std::uint8_t{0})) {}

TProfileCollection& TProfileCollection::operator=(TProfileCollection&& other) noexcept {
    // Without this check, moving a collection onto itself would delete its own profiles.
    if (this != &other) {
        DestroyProfiles();
        Profiles = std::exchange(other.Profiles, {});
        CapacityValue = std::exchange(other.CapacityValue, DefaultCapacity);
        GrowthStepValue = std::exchange(other.GrowthStepValue, DefaultGrowthStep);
        AllowDuplicatesValue = std::exchange(other.AllowDuplicatesValue, std::uint8_t{0});
    }
    return *this;
}

TProfileCollection::~TProfileCollection() {
    DestroyProfiles();
}

void TProfileCollection::DestroyProfiles() noexcept {
    for (TProfile* profile : Profiles) {
        delete profile;
    }
    Profiles.clear();
}

const TProfile& TProfileCollection::ProfileAt(std::int16_t index) const {
    assert(index >= 0 && index < ProfileCount());
    return *Profiles[static_cast<std::size_t>(index)];
}

TAddResult TProfileCollection::PlaceFor(std::string_view key) const {
    const auto [found, index] = FindKey(key);
    if (found && AllowDuplicatesValue == 0) {
        // Refused, yet the index is useful: it is where the equal profile stands.
        return {false, index};
    }
    // Full at the limit, or a growth step of 0 or less read from a file.
    const bool canGrow = ProfileCount() < MaxCount && GrowthStepValue > 0;
    return {ProfileCount() < CapacityValue || canGrow, index};
}

TAddResult TProfileCollection::AddProfile(std::unique_ptr<TProfile> profile) {
    const TAddResult place = PlaceFor(ProfileKey(*profile));
    if (!place.Stored) {
        return place;
    }
    if (ProfileCount() == CapacityValue) {
        // Added as int, since a large step would overflow 16 bits. With 16378 profiles and a step
        // of 5 the sum 16383 is cut to 16380.
        const int grown = int{ProfileCount()} + int{GrowthStepValue};
        SetCapacity(static_cast<std::int16_t>(grown > MaxCount ? MaxCount : grown));
    }
    // Released only once its slot is there: should the insertion fail for want
    // of memory, `profile` still owns it and destroys it.
    Profiles.insert(Profiles.begin() + place.Index, profile.get());
    static_cast<void>(profile.release());
    return place;
}

void TProfileCollection::RemoveProfileAt(std::int16_t index) {
    assert(index >= 0 && index < ProfileCount());
    // Erasing drops only the pointer, so it is copied first for the delete. The capacity figure
    // stays as it was.
    const TProfile* removed = Profiles[static_cast<std::size_t>(index)];
    Profiles.erase(Profiles.begin() + index);
    delete removed;
}

// Halving search, which relies on the profiles being in key order. Unless an equal key ends it
// early, it closes in on the first key not below the one sought, so the index is also the place to
// insert.
TFindResult TProfileCollection::FindKey(std::string_view key) const {
    int low = 0;
    int high = int{ProfileCount()} - 1;
    bool found = false;
    while (low <= high) {
        const int mid = (low + high) / 2;
        const int c = CompareKeys(ProfileKey(*Profiles[static_cast<std::size_t>(mid)]), key);
        if (c < 0) {
            low = mid + 1;
        } else {
            high = mid - 1;
            if (c == 0) {
                found = true;
                if (AllowDuplicatesValue == 0) {
                    // Low now exceeds high, which ends the loop with the match as index. With
                    // duplicates allowed the search goes on to the left instead: for B in A, B, B,
                    // C it meets index 1, then A at 0, and returns 1, the first B.
                    low = mid;
                }
            }
        }
    }
    return {found, static_cast<std::int16_t>(low)};
}

// Compares byte by byte with a to z taken as capitals. The end of a text counts as 0, so AB sorts
// before ABC; bytes above 0x7F count as unsigned and sort after ASCII.
int TProfileCollection::CompareKeys(std::string_view a, std::string_view b) {
    const auto byteAt = [](std::string_view text, std::size_t i) -> int {
        const int byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        return byte >= 'a' && byte <= 'z' ? byte - 0x20 : byte;
    };
    for (std::size_t i = 0;; ++i) {
        const int ca = byteAt(a, i);
        const int cb = byteAt(b, i);
        if (ca != cb) {
            return ca - cb;
        }
        // Both texts end here, or both hold a NUL, which ends the comparison as well; this is what
        // stops the loop for equal keys.
        if (ca == 0) {
            return 0;
        }
    }
}

// Keeps the capacity between the profile count and MaxCount, so a negative or too small wish
// becomes the count.
void TProfileCollection::SetCapacity(std::int16_t wanted) {
    std::int16_t n = wanted;
    if (n < ProfileCount()) {
        n = ProfileCount();
    }
    if (n > MaxCount) {
        n = MaxCount;
    }
    if (n != CapacityValue) {
        // Reserving comes before the figure changes, so a failed allocation leaves the old one. A
        // lower figure frees no memory, as reserve never shrinks.
        Profiles.reserve(static_cast<std::size_t>(n));
        CapacityValue = n;
    }
}

} // namespace tessivar
