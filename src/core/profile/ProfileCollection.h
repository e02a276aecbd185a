// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/ProfileRecord.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace tessivar {

struct TAddResult {
    bool Stored;
    std::int16_t Index;
};

struct TFindResult {
    bool Found;
    std::int16_t Index;
};

// The stored profiles, sorted by list text. The capacity figures are kept
// exactly as the profile list file records them.
class TProfileCollection {
    // Owned, deleted by the collection: plain pointers move by memmove when a
    // profile is stored or removed at the front of a long list. unique_ptr
    // slots move one by one and make that about 7 times slower for a full list
    // (bench/CollectionBench.cpp measures both side by side), so ownership is
    // kept by hand here, and only here: every way in takes a unique_ptr, and
    // the collection deletes what it removes.
    using TSlots = std::vector<TProfile*>;

public:
    static constexpr std::int16_t MaxCount = 16380;
    static constexpr std::int16_t DefaultCapacity = 10;
    static constexpr std::int16_t DefaultGrowthStep = 5;

    class TIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TProfile;
        using difference_type = std::ptrdiff_t;
        using pointer = const TProfile*;
        using reference = const TProfile&;

        TIterator() = default;
        explicit TIterator(TSlots::const_iterator at) : At(at) {}
        reference operator*() const { return **At; }
        pointer operator->() const { return *At; }
        TIterator& operator++() {
            ++At;
            return *this;
        }
        TIterator operator++(int) {
            TIterator before = *this;
            ++At;
            return before;
        }
        bool operator==(const TIterator&) const = default;

    private:
        TSlots::const_iterator At;
    };

    TProfileCollection();

    // For the file reader: the profiles keep the given order and are not
    // compared. At most MaxCount profiles; capacity goes through SetCapacity.
    TProfileCollection(std::vector<std::unique_ptr<TProfile>> profilesInFileOrder,
                       std::int16_t capacity, std::int16_t growthStep,
                       std::uint8_t allowDuplicates);

    TProfileCollection(const TProfileCollection&) = delete;
    TProfileCollection& operator=(const TProfileCollection&) = delete;
    // The moved-from collection is left empty, with a new one's bookkeeping.
    TProfileCollection(TProfileCollection&& other) noexcept;
    TProfileCollection& operator=(TProfileCollection&& other) noexcept;
    ~TProfileCollection();

    std::int16_t ProfileCount() const { return static_cast<std::int16_t>(Profiles.size()); }
    std::int16_t Capacity() const { return CapacityValue; }
    std::int16_t GrowthStep() const { return GrowthStepValue; }
    std::uint8_t AllowDuplicates() const { return AllowDuplicatesValue; }

    const TProfile& ProfileAt(std::int16_t index) const;

    // Where AddProfile would put a profile with this key, and whether it would
    // store it at all, so a view can be told of the row before it appears.
    TAddResult PlaceFor(std::string_view key) const;

    // Takes the profile over in every case; a refused one is destroyed.
    TAddResult AddProfile(std::unique_ptr<TProfile> profile);
    void RemoveProfileAt(std::int16_t index);

    TFindResult FindKey(std::string_view key) const;
    static int CompareKeys(std::string_view a, std::string_view b);
    void SetCapacity(std::int16_t wanted);

    TIterator begin() const { return TIterator(Profiles.begin()); }
    TIterator end() const { return TIterator(Profiles.end()); }

private:
    void DestroyProfiles() noexcept;

    TSlots Profiles;
    std::int16_t CapacityValue = DefaultCapacity;
    std::int16_t GrowthStepValue = DefaultGrowthStep;
    std::uint8_t AllowDuplicatesValue = 0;
};

// The key by which profiles are ordered and compared.
std::string_view ProfileKey(const TProfile& profile);

} // namespace tessivar
