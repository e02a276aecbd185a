// Storing and removing at the front of a nearly full collection against
// moving the same number of raw pointers.
#include "BenchProfiles.h"
#include "RatioReport.h"
#include "profile/FieldText.h"

#include <cstring>
#include <memory>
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

BENCHMARK(AddThenRemoveAtFront)->UseRealTime();
BENCHMARK(MovePointersByOnePlaceAndBack)->UseRealTime();

const TRatioGoal Goals[] = {
    {"AddThenRemoveAtFront", "MovePointersByOnePlaceAndBack",
     "AddProfile + RemoveProfileAt(0) of 16379 profiles / memmove 16380 pointers there and back",
     3.0},
};

} // namespace
} // namespace tessivar

int main(int argc, char** argv) {
    return tessivar::RunWithRatios(argc, argv, tessivar::Goals);
}
