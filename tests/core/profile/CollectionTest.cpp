// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/FieldText.h"
#include "core/profile/ProfileCollection.h"
#include "tests/support/core/RecordBuilder.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {
namespace {

using namespace std::string_view_literals;
using TProfiles = std::vector<std::unique_ptr<TProfile>>;

// Reduces any comparison result to -1, 0 or 1, so a test checks only which side is greater: 32
// gives 1 - 0 = 1, -7 gives 0 - 1 = -1, and 0 stays 0.
int Sign(int value) {
    return (value > 0) - (value < 0);
}

// Walks the collection by its iterators, so the list is in stored order. The keys are copied as
// spelled, so comparing two lists also notices a change of case.
std::vector<std::string> KeysOf(const TProfileCollection& collection) {
    std::vector<std::string> keys;
    for (const TProfile& profile : collection) {
        keys.emplace_back(ProfileKey(profile));
    }
    return keys;
}

// Keeps the given order and any repeated keys. The tests need this to hand the constructor
// sequences that adding profiles one at a time would not produce.
TProfiles ProfilesWithKeys(const std::vector<std::string>& keys) {
    TProfiles profiles;
    for (const std::string& key : keys) {
        profiles.push_back(ProfileWithKey(key));
    }
    return profiles;
}

// A key that sorts by its number: "Person 00042, Male, 1 Jan 2000".
std::string NumberedKey(int number) {
    // The text takes 30 characters and the NUL for numbers of up to five digits. The leading zeros
    // make byte order agree with number order: 00009 sorts before 00010, where plain 9 would sort
    // after 10.
    char key[40];
    std::snprintf(key, sizeof key, "Person %05d, Male, 1 Jan 2000", number);
    return key;
}

// The order is that of the text alone. A date has no meaning in it, so "12 Mar" comes before "5
// Mar" because '1' is below '5', and "Al Rivi" comes before "Al," because a space (0x20) is below
// a comma (0x2C).
TEST(CompareKeys, OrdersByUnsignedBytesWithOnlyAToZFolded) {
    struct Case {
        std::string_view A, B;
        int Sign;
    };
    // The high bytes catch a comparison of signed characters, where 0xE9 would be -23 and fall
    // below 'Z' instead of above it. The views holding a NUL need the sv suffix, because building
    // a view from a plain literal stops at the first NUL and would lose what follows.
    const Case cases[] = {
        {"", "", 0},
        {"abc", "ABC", 0},
        {"zevo dodo, Male, 5 Mar 1960", "Zevo Dodo, Male, 5 Mar 1960", 0},
        {"a", "B", -1},
        // Lower case counts as upper case, so 'a' lies below '[' and '_'.
        {"a", "[", -1},
        {"_", "a", 1},
        {"\xE9", "Z", 1},
        {"\xE9", "z", 1},
        {"\x80", "\x7F", 1},
        {"\xC9mile", "\xE9mile", -1},
        {"\xFF", "\xFE", 1},
        {"Ann, Female, 1 Jan 2000", "Anna, Female, 1 Jan 2000", -1},
        {"Al Rivi, Male, 5 Mar 1960", "Al, Male, 5 Mar 1960", -1},
        {"Ann, Female, 5 Mar 1960", "Ann, Male, 5 Mar 1960", -1},
        {"Ann, Female, 12 Mar 1960", "Ann, Female, 5 Mar 1960", -1},
        {"Ann, Female, 05 Mar 1960", "Ann, Female, 5 Mar 1960", -1},
        {"9Lives, Male, 5 Mar 1960", "A, Male, 5 Mar 1960", -1},
        {"0, Male, 5 Mar 1960", "a, Male, 5 Mar 1960", -1},
        {"Ann", "Ann, Female", -1},
        {"", "A", -1},
        {" ", ",", -1},
        {",", ".", -1},
        {".", "0", -1},
        {"9", "A", -1},
        // The end of a view counts as the NUL.
        {"Ann\0xyz"sv, "Ann", 0},
        {"Ann\0"sv, "Ann\0B"sv, 0},
    };
    for (const Case& c : cases) {
        // PrintToString writes NULs and high bytes as escapes, so a failing pair can be read in
        // the output.
        SCOPED_TRACE(testing::PrintToString(std::string(c.A)) + " vs " +
                     testing::PrintToString(std::string(c.B)));
        EXPECT_EQ(Sign(TProfileCollection::CompareKeys(c.A, c.B)), c.Sign);
        // Swapping the arguments must flip the sign. Searching and sorting both rely on this, and
        // equal keys must give 0 both ways.
        EXPECT_EQ(Sign(TProfileCollection::CompareKeys(c.B, c.A)), -c.Sign);
    }
}

TEST(ProfileCollection, NewCollectionIsEmptyWithDefaultBookkeeping) {
    const TProfileCollection collection;
    EXPECT_EQ(collection.ProfileCount(), 0);
    EXPECT_EQ(collection.Capacity(), 10);
    EXPECT_EQ(collection.GrowthStep(), 5);
    EXPECT_EQ(collection.AllowDuplicates(), 0);
    EXPECT_EQ(collection.begin(), collection.end());
    // A search in an empty collection still gives an index, 0, which is where the first profile
    // would go. The empty key is no exception.
    for (const std::string_view key : {""sv, "Ann, Female, 1 Jan 2000"sv}) {
        const TFindResult found = collection.FindKey(key);
        EXPECT_FALSE(found.Found);
        EXPECT_EQ(found.Index, 0);
    }
}

TEST(ProfileCollection, GrowsByTheGrowthStepOnlyWhenStoringIntoAFullCollection) {
    TProfileCollection collection;
    for (int stored = 1; stored <= 21; ++stored) {
        ASSERT_TRUE(collection.AddProfile(ProfileWithKey(NumberedKey(stored))).Stored);
        // Stores 11, 16 and 21 are the ones that find the collection full, taking it from 10 to
        // 15, 20 and 25. Checking after each store also catches growth that comes one too early,
        // such as at the tenth.
        const int expected = stored <= 10 ? 10 : stored <= 15 ? 15 : stored <= 20 ? 20 : 25;
        EXPECT_EQ(collection.Capacity(), expected) << stored << " stored";
    }
}

TEST(ProfileCollection, RemovingNeverShrinksTheCapacity) {
    TProfileCollection collection;
    for (int i = 0; i < 11; ++i) {
        ASSERT_TRUE(collection.AddProfile(ProfileWithKey(NumberedKey(i))).Stored);
    }
    // Eleven profiles have forced one growth, from 10 to 15. Index 0 is valid as long as one
    // profile is left, so the loop empties the collection without working out an index.
    while (collection.ProfileCount() > 0) {
        collection.RemoveProfileAt(0);
    }
    EXPECT_EQ(collection.ProfileCount(), 0);
    EXPECT_EQ(collection.Capacity(), 15);
    EXPECT_EQ(collection.begin(), collection.end());
}

TEST(ProfileCollection, StoresInKeyOrderAndReturnsTheIndex) {
    TProfileCollection collection;
    struct Step {
        std::string_view Key;
        std::int16_t Index;
    };
    // Each index is the place at the moment of storing, and later steps may shift it. "Anna" goes
    // to 1, after "Ann, Female", because its fourth letter folds to 'A' (0x41), above the comma
    // (0x2C). "Ann, Male" then goes to 1 as well and pushes "Anna" to 2. The last key begins with
    // 0xC9, above every ASCII letter, and lands at the end, 6.
    const Step steps[] = {
        {"Zevo Dodo, Male, 5 Mar 1960", 0},  {"Ann, Female, 5 Mar 1960", 0},
        {"Anna, Female, 1 Jan 2000", 1},     {"Ann, Male, 5 Mar 1960", 1},
        {"Ann, Female, 12 Mar 1960", 0},     {"3M, Male, 1 Jan 2000", 0},
        {"\xC9mile, Female, 1 Jan 2000", 6},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(step.Key));
        const TAddResult added = collection.AddProfile(ProfileWithKey(step.Key));
        EXPECT_TRUE(added.Stored);
        EXPECT_EQ(added.Index, step.Index);
        EXPECT_EQ(ProfileKey(collection.ProfileAt(added.Index)), step.Key);
    }
    const std::vector<std::string> inOrder = {
        "3M, Male, 1 Jan 2000",        "Ann, Female, 12 Mar 1960", "Ann, Female, 5 Mar 1960",
        "Ann, Male, 5 Mar 1960",       "Anna, Female, 1 Jan 2000", "Zevo Dodo, Male, 5 Mar 1960",
        "\xC9mile, Female, 1 Jan 2000"};
    EXPECT_EQ(KeysOf(collection), inOrder);
    // Access by index must agree with the iterators that KeysOf used.
    for (std::int16_t i = 0; i < collection.ProfileCount(); ++i) {
        EXPECT_EQ(ProfileKey(collection.ProfileAt(i)), inOrder[static_cast<std::size_t>(i)]);
    }
}

TEST(ProfileCollection, RefusesAKeyEqualButForTheCaseOfAToZ) {
    TProfileCollection collection;
    // The keys here come from the fields of a record: sex 1 reads as Male and month 3 as Mar. The
    // two names differ only in case, so the second profile is refused and the first keeps its own
    // spelling.
    ASSERT_TRUE(
        collection.AddProfile(MakeProfile(MakeRecord("Zevo Dodo", 1, "5", "3", "1960"))).Stored);
    const TAddResult refused =
        collection.AddProfile(MakeProfile(MakeRecord("zevo dodo", 1, "5", "3", "1960")));
    EXPECT_FALSE(refused.Stored);
    EXPECT_EQ(collection.ProfileCount(), 1);
    EXPECT_EQ(collection.Capacity(), 10);
    EXPECT_EQ(ProfileKey(collection.ProfileAt(0)), "Zevo Dodo, Male, 5 Mar 1960");
}

TEST(ProfileCollection, RefusingADuplicateDoesNotGrowAFullCollection) {
    TProfileCollection collection;
    // Ten profiles fill the default capacity exactly, so a further store would have to grow the
    // collection first.
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(collection.AddProfile(ProfileWithKey(NumberedKey(i))).Stored);
    }
    // Adding 0x20 to A-Z only turns the key into "person 00004, male, 1 jan 2000", which equals a
    // stored one. The duplicate has to be found before any growing is done, or the capacity would
    // be 15 although nothing was stored.
    std::string sameKey = NumberedKey(4);
    std::transform(sameKey.begin(), sameKey.end(), sameKey.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 0x20) : c; });
    EXPECT_FALSE(collection.AddProfile(ProfileWithKey(sameKey)).Stored);
    EXPECT_EQ(collection.ProfileCount(), 10);
    EXPECT_EQ(collection.Capacity(), 10);
}

// 0xC9 and 0xE9 lie 0x20 apart, just as 'A' and 'a' do, so folding that reached beyond A to Z
// would make these keys equal and refuse the second.
TEST(ProfileCollection, KeysDifferingInCaseAbove0x7FAreDifferent) {
    TProfileCollection collection;
    EXPECT_TRUE(collection.AddProfile(ProfileWithKey("\xC9mile, Female, 1 Jan 2000")).Stored);
    EXPECT_TRUE(collection.AddProfile(ProfileWithKey("\xE9mile, Female, 1 Jan 2000")).Stored);
    EXPECT_EQ(collection.ProfileCount(), 2);
}

TEST(ProfileCollection, WithDuplicatesAllowedAnEqualKeyGoesBeforeTheFirstEqualOne) {
    struct Case {
        std::vector<std::string> FileOrder;
        std::string Key;
        std::int16_t Index;
    };
    // The long runs catch a binary search that stops at whichever equal key it meets. Among nine
    // keys with C from 1 to 7, the middle one, 4, already matches "c", but the answer must be 1.
    // The last case has no equal key and checks the ordinary place between two neighbours.
    const Case cases[] = {
        {{"A", "B", "B", "C"}, "b", 1},
        {{"B", "B", "B", "B", "B", "B", "B"}, "B", 0},
        {{"A", "A", "A", "A", "A", "A", "B"}, "b", 6},
        {{"A", "C", "C", "C", "C", "C", "C", "C", "D"}, "c", 1},
        {{"A", "C"}, "B", 1},
    };
    // Any value but 0 is meant to allow duplicates, so 0xFF must work like 1, and it must be given
    // back as it was, not turned into 1.
    for (const std::uint8_t allow : {std::uint8_t{1}, std::uint8_t{0xFF}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "flag " << int{allow} << ", key " << c.Key);
            TProfileCollection collection(ProfilesWithKeys(c.FileOrder), 20, 5, allow);
            EXPECT_EQ(collection.AllowDuplicates(), allow);

            auto profile = ProfileWithKey(c.Key);
            // The key alone can't tell the new profile from its equals, so its name is marked. The
            // mark must then turn up at the expected index.
            StoreFieldText(profile->Data.Name, "new");
            const TAddResult added = collection.AddProfile(std::move(profile));
            EXPECT_TRUE(added.Stored);
            EXPECT_EQ(added.Index, c.Index);
            EXPECT_EQ(collection.ProfileCount(), static_cast<int>(c.FileOrder.size()) + 1);
            EXPECT_EQ(FieldText(collection.ProfileAt(c.Index).Data.Name), "new");
        }
    }
}

TEST(ProfileCollection, FileOrderIsKeptAsGiven) {
    const std::vector<std::string> fileOrder = {"C", "a", "B", "a"};
    // The flag is 0 and "a" appears twice, yet the constructor neither sorts nor refuses. Order
    // and uniqueness are enforced only on what is added later.
    const TProfileCollection collection(ProfilesWithKeys(fileOrder), 12, 7, 0);
    EXPECT_EQ(KeysOf(collection), fileOrder);
    EXPECT_EQ(collection.ProfileCount(), 4);
    EXPECT_EQ(collection.Capacity(), 12);
    EXPECT_EQ(collection.GrowthStep(), 7);
}

// The collection deletes its profiles itself: a move must hand each one over
// exactly once (the sanitizers report one deleted twice or never).
TEST(ProfileCollection, MoveHandsOverTheProfilesAndLeavesANewEmptyCollection) {
    // These are the values a default-constructed collection has, so a collection that was moved
    // from must be no different from a new one.
    const auto expectNew = [](const TProfileCollection& collection) {
        EXPECT_EQ(collection.ProfileCount(), 0);
        EXPECT_EQ(collection.begin(), collection.end());
        EXPECT_EQ(collection.Capacity(), 10);
        EXPECT_EQ(collection.GrowthStep(), 5);
        EXPECT_EQ(collection.AllowDuplicates(), 0);
    };
    TProfileCollection source(ProfilesWithKeys({"B", "A"}), 12, 7, 1);
    // The address is kept to show that the move hands over the very same profile and not a copy of
    // it.
    const TProfile* first = &source.ProfileAt(0);

    TProfileCollection moved(std::move(source));
    EXPECT_EQ(KeysOf(moved), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(&moved.ProfileAt(0), first);
    EXPECT_EQ(moved.Capacity(), 12);
    EXPECT_EQ(moved.GrowthStep(), 7);
    EXPECT_EQ(moved.AllowDuplicates(), 1);
    expectNew(source);
    // The collection moved from must still work, not just look empty.
    EXPECT_TRUE(source.AddProfile(ProfileWithKey("C")).Stored);
    EXPECT_EQ(KeysOf(source), std::vector<std::string>{"C"});

    // The target owns two profiles before the assignment. They have to be deleted there, as
    // nothing else holds them once the new ones take their place.
    TProfileCollection target(ProfilesWithKeys({"X", "Y"}), 10, 5, 0);
    target = std::move(moved);
    EXPECT_EQ(KeysOf(target), (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(&target.ProfileAt(0), first);
    EXPECT_EQ(target.Capacity(), 12);
    EXPECT_EQ(target.AllowDuplicates(), 1);
    expectNew(moved);
}

TEST(ProfileCollection, RemovingIndexZeroMovesTheOthersDown) {
    TProfileCollection collection;
    for (const std::string_view key :
         {"Ann, Female, 1 Jan 2000"sv, "Bob, Male, 2 Feb 2001"sv, "Cy, Male, 3 Mar 2002"sv}) {
        ASSERT_TRUE(collection.AddProfile(ProfileWithKey(key)).Stored);
    }
    collection.RemoveProfileAt(0);
    EXPECT_EQ(collection.ProfileCount(), 2);
    EXPECT_EQ(collection.Capacity(), 10);
    EXPECT_EQ(ProfileKey(collection.ProfileAt(0)), "Bob, Male, 2 Feb 2001");
    EXPECT_EQ(ProfileKey(collection.ProfileAt(1)), "Cy, Male, 3 Mar 2002");
    // The removed key must be gone from the search too, not only from the positions.
    EXPECT_FALSE(collection.FindKey("Ann, Female, 1 Jan 2000").Found);
}

TEST(ProfileCollection, SetCapacityKeepsBetweenCountAndTheLimit) {
    struct Case {
        std::int16_t Wanted, Capacity;
    };
    // Three profiles are stored, so 2, 0 and the negative values all become 3, since a smaller
    // capacity would leave profiles without a place. At the other end 16380 is kept and 16381 is
    // cut to it. The extremes of the 16-bit type show that nothing wraps around.
    const Case cases[] = {
        {12, 12},    {3, 3},         {2, 3},         {0, 3},         {-5, 3},
        {-32768, 3}, {16380, 16380}, {16381, 16380}, {32767, 16380},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Wanted);
        TProfileCollection collection(ProfilesWithKeys({"A", "B", "C"}), 10, 5, 0);
        collection.SetCapacity(c.Wanted);
        EXPECT_EQ(collection.Capacity(), c.Capacity);
        EXPECT_EQ(KeysOf(collection), (std::vector<std::string>{"A", "B", "C"}));

        // The file reader's capacity goes through the same rule.
        const TProfileCollection read(ProfilesWithKeys({"A", "B", "C"}), c.Wanted, 5, 0);
        EXPECT_EQ(read.Capacity(), c.Capacity);
    }
}

TEST(ProfileCollection, FullCollectionThatCannotGrowRefusesAndStaysUnchanged) {
    struct Case {
        const char* Why;
        int Count;
        std::int16_t GrowthStep;
    };
    // In the first case the step is a usable 5, so only the limit stops the growth. In the others
    // there is room below the limit, and only the step, which is not positive, stops it.
    const Case cases[] = {
        {"at the limit", TProfileCollection::MaxCount, 5},
        {"growth step 0", 3, 0},
        {"negative growth step", 3, -5},
        {"most negative growth step", 3, -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        std::vector<std::string> keys;
        for (int i = 0; i < c.Count; ++i) {
            keys.push_back(NumberedKey(i));
        }
        TProfileCollection collection(ProfilesWithKeys(keys), static_cast<std::int16_t>(c.Count),
                                      c.GrowthStep, 0);
        // The rest means nothing unless the collection starts out full, so the test stops here if
        // it does not.
        ASSERT_EQ(collection.Capacity(), c.Count);

        const std::string newKey = NumberedKey(c.Count);
        // PlaceFor must foretell the refusal that AddProfile then gives. The new key is higher
        // than all the stored ones, so it can't be taken for a duplicate.
        EXPECT_FALSE(collection.PlaceFor(newKey).Stored);
        EXPECT_FALSE(collection.AddProfile(ProfileWithKey(newKey)).Stored);
        EXPECT_EQ(collection.ProfileCount(), c.Count);
        EXPECT_EQ(collection.Capacity(), c.Count);
        EXPECT_EQ(collection.GrowthStep(), c.GrowthStep);
        EXPECT_FALSE(collection.FindKey(newKey).Found);
        EXPECT_EQ(KeysOf(collection), keys);
    }
}

TEST(ProfileCollection, GrowthStopsAtTheLimit) {
    // Two places are left below the limit. The first store would grow by 5 to three above the
    // limit and is cut to the limit instead; the second takes the last place without growing, and
    // the third is refused.
    constexpr int Start = TProfileCollection::MaxCount - 2;
    std::vector<std::string> keys;
    for (int i = 0; i < Start; ++i) {
        keys.push_back(NumberedKey(i));
    }
    TProfileCollection collection(ProfilesWithKeys(keys), Start, 5, 0);

    EXPECT_TRUE(collection.AddProfile(ProfileWithKey(NumberedKey(Start))).Stored);
    EXPECT_EQ(collection.Capacity(), TProfileCollection::MaxCount);
    EXPECT_TRUE(collection.AddProfile(ProfileWithKey(NumberedKey(Start + 1))).Stored);
    EXPECT_EQ(collection.ProfileCount(), TProfileCollection::MaxCount);
    EXPECT_FALSE(collection.AddProfile(ProfileWithKey(NumberedKey(Start + 2))).Stored);
    EXPECT_EQ(collection.ProfileCount(), TProfileCollection::MaxCount);
    EXPECT_EQ(collection.Capacity(), TProfileCollection::MaxCount);
}

TEST(ProfileCollection, NotFullCollectionStoresWhateverTheGrowthStep) {
    // One of two places is free, so "B" goes in although the step is 0. The step matters only for
    // "C", which finds the collection full.
    TProfileCollection collection(ProfilesWithKeys({"A"}), 2, 0, 0);
    EXPECT_TRUE(collection.AddProfile(ProfileWithKey("B")).Stored);
    EXPECT_EQ(collection.Capacity(), 2);
    EXPECT_FALSE(collection.AddProfile(ProfileWithKey("C")).Stored);
    EXPECT_EQ(KeysOf(collection), (std::vector<std::string>{"A", "B"}));
}

// The documented order, written out independently of the collection.
bool ModelLess(const std::string& a, const std::string& b) {
    const auto fold = [](char c) {
        // The cast comes first because char may be signed: 0xE9 would otherwise be negative and
        // sort before the letters. Folding takes 'b' (0x62) to 0x42 and leaves 0xE9 as it is.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 'a' && byte <= 'z' ? byte - 0x20 : int{byte};
    };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&](char x, char y) { return fold(x) < fold(y); });
}

// Derived from the order itself, so the two can't disagree: keys are equal when neither is less,
// as with "aB" and "Ab".
bool ModelEqual(const std::string& a, const std::string& b) {
    return !ModelLess(a, b) && !ModelLess(b, a);
}

// The parameter is the flag that allows duplicates.
class RandomEdits : public testing::TestWithParam<std::uint8_t> {};

TEST_P(RandomEdits, MatchASortedVectorModel) {
    const std::uint8_t allowDuplicates = GetParam();
    TProfileCollection collection({}, 10, 5, allowDuplicates);
    std::vector<std::string> model;
    // Follows only growth. A removal leaves it alone, just as the collection keeps its capacity.
    int modelCapacity = 10;

    // Few letters, with case variants and high bytes, so equal keys are common.
    constexpr std::string_view Alphabet = "aAbB ,.9\xE9\xC9";
    // The fixed seed repeats the same edits at every run, so a failure can be found again by its
    // step.
    std::mt19937 random(20240611u);
    std::uniform_int_distribution<std::size_t> letter(0, Alphabet.size() - 1);
    std::uniform_int_distribution<int> length(1, 3);
    std::uniform_int_distribution<int> action(0, 4);

    for (int step = 0; step < 400; ++step) {
        SCOPED_TRACE(step);
        // One draw in five asks for a removal, so the collection tends to grow past several
        // capacities. With nothing to remove, the step adds a profile instead.
        if (action(random) == 0 && !model.empty()) {
            std::uniform_int_distribution<std::size_t> at(0, model.size() - 1);
            const std::size_t index = at(random);
            collection.RemoveProfileAt(static_cast<std::int16_t>(index));
            model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            std::string key;
            for (int i = length(random); i > 0; --i) {
                key += Alphabet[letter(random)];
            }
            // The first element not less than the key is both the place to insert at and the only
            // one that needs a look for a duplicate. It may be the end, so that is tested before
            // it is read.
            const auto first = std::lower_bound(model.begin(), model.end(), key, ModelLess);
            const bool refuse =
                allowDuplicates == 0 && first != model.end() && ModelEqual(*first, key);
            const auto expectedIndex = static_cast<std::int16_t>(first - model.begin());

            // Asked before the store and compared with its result. Had the question changed the
            // collection, the checks of count and capacity below would show it.
            const TAddResult placed = collection.PlaceFor(key);
            const TAddResult added = collection.AddProfile(ProfileWithKey(key));
            ASSERT_EQ(added.Stored, !refuse) << testing::PrintToString(key);
            ASSERT_EQ(placed.Stored, added.Stored);
            // The index is compared only for a stored profile; for a refused one the test asks
            // nothing of it.
            if (!refuse) {
                ASSERT_EQ(added.Index, expectedIndex) << testing::PrintToString(key);
                ASSERT_EQ(placed.Index, added.Index);
                // This must look at the size before the insertion: a model of 10 with capacity 10
                // grows to 15 for the eleventh key. The model is unchanged since the search, so
                // the iterator is still valid at the insertion.
                if (static_cast<int>(model.size()) == modelCapacity) {
                    modelCapacity += 5;
                }
                model.insert(first, key);
            }
        }
        ASSERT_EQ(collection.ProfileCount(), static_cast<int>(model.size()));
        ASSERT_EQ(collection.Capacity(), modelCapacity);
    }

    const std::vector<std::string> keys = KeysOf(collection);
    // Exact spelling is compared here, so among keys equal but for case the newest must also stand
    // first, as in the model.
    EXPECT_EQ(keys, model);
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const int order = TProfileCollection::CompareKeys(keys[i - 1], keys[i]);
        // Without duplicates each neighbour must be strictly greater; with them, equal neighbours
        // are allowed.
        if (allowDuplicates == 0) {
            EXPECT_LT(order, 0) << i;
        } else {
            EXPECT_LE(order, 0) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(DuplicatesFlag, RandomEdits,
                         testing::Values(std::uint8_t{0}, std::uint8_t{1}),
                         [](const testing::TestParamInfo<std::uint8_t>& info) {
                             return info.param == 0 ? "Refused" : "Accepted";
                         });

} // namespace
} // namespace tessivar
