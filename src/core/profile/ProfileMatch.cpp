// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileMatch.h"

#include "core/common/TextEncoding.h"
#include "core/profile/FieldText.h"
#include "core/profile/FoldedText.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <tuple>
#include <utility>

namespace tessivar {
namespace {

// A refusal names no more of the closest names than a line holds.
constexpr std::size_t ClosestShown = 3;

using TSameText = std::function<bool(std::string_view stored, std::string_view given)>;

char32_t AsciiCapital(char32_t c) {
    return c >= U'a' && c <= U'z' ? c - (U'a' - U'A') : c;
}

// A record keeps Windows-1252 or UTF-8, and the text given may be in the other
// form, so the characters are compared; a to z without case, as the list
// compares them.
bool SameText(std::string_view stored, std::string_view given) {
    if (TProfileCollection::CompareKeys(stored, given) == 0) {
        return true;
    }
    const std::u32string x = DecodedText(stored);
    const std::u32string y = DecodedText(given);
    return std::equal(x.begin(), x.end(), y.begin(), y.end(),
                      [](char32_t a, char32_t b) { return AsciiCapital(a) == AsciiCapital(b); });
}

bool SameWithoutCase(std::string_view stored, std::string_view given) {
    return SmallLettersText(stored) == SmallLettersText(given);
}

bool SameWithoutAccents(std::string_view stored, std::string_view given) {
    return FoldedText(stored) == FoldedText(given);
}

// Every profile whose field `field` is `text` by `same`, in list order.
std::vector<std::int16_t> ProfilesWhere(const TProfileCollection& profiles,
                                        std::string_view (*field)(const TProfileRecord&),
                                        const TSameText& same, std::string_view text) {
    std::vector<std::int16_t> found;
    for (std::int16_t index = 0; index < profiles.ProfileCount(); ++index) {
        if (same(field(profiles.ProfileAt(index).Data), text)) {
            found.push_back(index);
        }
    }
    return found;
}

std::string_view ListTextOf(const TProfileRecord& record) {
    return FieldText(record.ListText);
}

std::string_view NameOf(const TProfileRecord& record) {
    return FieldText(record.Name);
}

// The fewest single-character changes that make one text the other.
std::size_t EditDistance(std::u32string_view a, std::u32string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// How far a name is from `folded`: as a whole, or by the one of its words
// that comes closest, so that a first name alone finds its profile.
std::pair<std::size_t, std::size_t> Distance(std::u32string_view folded, std::string_view name) {
    const std::u32string whole = FoldedText(name);
    const std::size_t wholly = EditDistance(folded, whole);
    std::size_t nearest = wholly;
    for (std::size_t start = 0; start < whole.size();) {
        const std::size_t end = std::min(whole.find(U' ', start), whole.size());
        if (end > start) {
            nearest = std::min(nearest, EditDistance(folded, std::u32string_view(whole).substr(
                                                                 start, end - start)));
        }
        start = end + 1;
    }
    return {nearest, wholly};
}

// The profiles whose names come closest to `text`, the closest first, list
// order among equals.
std::vector<std::int16_t> ClosestNames(const TProfileCollection& profiles, std::string_view text) {
    const std::u32string folded = FoldedText(text);
    std::vector<std::tuple<std::size_t, std::size_t, std::int16_t>> ranked;
    for (std::int16_t index = 0; index < profiles.ProfileCount(); ++index) {
        const auto [nearest, wholly] = Distance(folded, NameOf(profiles.ProfileAt(index).Data));
        ranked.emplace_back(nearest, wholly, index);
    }
    const std::size_t shown = std::min(ClosestShown, ranked.size());
    std::partial_sort(ranked.begin(), ranked.begin() + static_cast<std::ptrdiff_t>(shown),
                      ranked.end());
    std::vector<std::int16_t> closest;
    for (std::size_t place = 0; place < shown; ++place) {
        closest.push_back(std::get<2>(ranked[place]));
    }
    return closest;
}

} // namespace

TProfileMatch MatchProfile(const TProfileCollection& profiles, std::string_view text) {
    const TFindResult byListText = profiles.FindKey(text);
    if (byListText.Found) {
        return {TProfileMatch::TOutcome::Matched, {byListText.Index}};
    }
    if (const std::vector<std::int16_t> listed =
            ProfilesWhere(profiles, ListTextOf, SameText, text);
        !listed.empty()) {
        return {TProfileMatch::TOutcome::Matched, {listed.front()}};
    }
    // The closest reading first: a name as the list compares it wins over one
    // that matches only without case, and that over one without accents.
    const std::pair<std::string_view (*)(const TProfileRecord&), TSameText> readings[] = {
        {&NameOf, SameText},
        {&NameOf, SameWithoutCase},
        {&ListTextOf, SameWithoutAccents},
        {&NameOf, SameWithoutAccents},
    };
    for (const auto& [field, same] : readings) {
        std::vector<std::int16_t> found = ProfilesWhere(profiles, field, same, text);
        if (found.size() == 1) {
            return {TProfileMatch::TOutcome::Matched, std::move(found)};
        }
        if (found.size() > 1) {
            return {TProfileMatch::TOutcome::SharedName, std::move(found)};
        }
    }
    return {TProfileMatch::TOutcome::NoProfile, ClosestNames(profiles, text)};
}

TProfilesMatch MatchProfiles(const TProfileCollection& profiles,
                             const std::vector<std::string>& texts) {
    TProfilesMatch all;
    for (const std::string& text : texts) {
        TProfileMatch one = MatchProfile(profiles, text);
        if (one.Outcome != TProfileMatch::TOutcome::Matched) {
            return {one.Outcome, std::move(one.Indices), text};
        }
        all.Indices.push_back(one.Indices.front());
    }
    // Sorting comes first because unique drops only neighbours: 4, 2, 4 becomes 2, 4, 4 and then
    // 2, 4.
    std::sort(all.Indices.begin(), all.Indices.end());
    all.Indices.erase(std::unique(all.Indices.begin(), all.Indices.end()), all.Indices.end());
    return all;
}

} // namespace tessivar
