// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Storing and removing at the front of a nearly full collection against
// moving the same number of raw pointers; and why the collection's slots are
// raw pointers: the same insert and erase at the front of vectors of raw and
// of unique_ptr slots, side by side.
#include "BenchProfiles.h"
#include "RatioReport.h"
#include "core/profile/FieldText.h"

#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace tessivar {
namespace {

constexpr int Stored = TProfileCollection::MaxCount - 1;

void AddThenRemoveAtFront(benchmark::State& state) {
    TProfileCollection profiles = SortedProfiles(Stored);
    TProfileRecord first{};
    StoreFieldText(first.ListText, "Aaron, Male, 1 Jan 2000");
    for (auto _ : state) {
        if (profiles.AddProfile(std::make_unique<TProfile>(first)).Index != 0) {
            state.SkipWithError("not stored at the front");
        }
        profiles.RemoveProfileAt(0);
    }
}

void MovePointersByOnePlaceAndBack(benchmark::State& state) {
    std::vector<TProfile> profiles(Stored + 1);
    std::vector<TProfile*> slots;
    for (TProfile& profile : profiles) {
        slots.push_back(&profile);
    }
    const std::size_t moved = Stored * sizeof(TProfile*);
    for (auto _ : state) {
        TProfile* first = slots[0];
        std::memmove(slots.data() + 1, slots.data(), moved);
        benchmark::ClobberMemory();
        std::memmove(slots.data(), slots.data() + 1, moved);
        slots[0] = first;
        benchmark::ClobberMemory();
    }
}

// A unique_ptr is not trivially copyable, so a vector moves each one by its
// move constructor and assignment where raw pointers go by one memmove.
template <class TSlot>
void InsertAndEraseAtFront(benchmark::State& state) {
    std::vector<TProfile> profiles(Stored + 1);
    std::vector<TSlot> slots;
    for (std::size_t i = 1; i < profiles.size(); ++i) {
        slots.emplace_back(&profiles[i]);
    }
    TSlot spare(&profiles[0]);
    for (auto _ : state) {
        slots.insert(slots.begin(), std::move(spare));
        benchmark::ClobberMemory();
        spare = std::move(slots.front());
        slots.erase(slots.begin());
        benchmark::ClobberMemory();
    }
    // The profiles belong to `profiles`; unique_ptr slots must not delete them.
    if constexpr (!std::is_pointer_v<TSlot>) {
        for (TSlot& slot : slots) {
            static_cast<void>(slot.release());
        }
        static_cast<void>(spare.release());
    }
}

void InsertAndEraseRawSlotsAtFront(benchmark::State& state) {
    InsertAndEraseAtFront<TProfile*>(state);
}

void InsertAndEraseUniquePtrSlotsAtFront(benchmark::State& state) {
    InsertAndEraseAtFront<std::unique_ptr<TProfile>>(state);
}

BENCHMARK(AddThenRemoveAtFront)->UseRealTime();
BENCHMARK(MovePointersByOnePlaceAndBack)->UseRealTime();
BENCHMARK(InsertAndEraseRawSlotsAtFront)->UseRealTime();
BENCHMARK(InsertAndEraseUniquePtrSlotsAtFront)->UseRealTime();

const TRatioGoal Goals[] = {
    {"AddThenRemoveAtFront", "MovePointersByOnePlaceAndBack",
     "AddProfile + RemoveProfileAt(0) of 16379 profiles / memmove 16380 pointers there and back",
     3.0},
    {"InsertAndEraseRawSlotsAtFront", "InsertAndEraseUniquePtrSlotsAtFront",
     "insert + erase at the front of 16379 slots, raw pointers / unique_ptr", 0.5},
};

} // namespace
} // namespace tessivar

int main(int argc, char** argv) {
    return tessivar::RunWithRatios(argc, argv, tessivar::Goals);
}
