// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/UnicodeLetters.h"

#include "core/rules/UnicodeTables.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace tessivar {
namespace {

// Looks characters up in sorted tables of ranges by binary search: the first range whose Last is
// not below the character is the only candidate, and its First decides. This needs ranges in
// rising order that do not overlap.
template <typename TRange, std::size_t N>
const TRange* RangeHolding(const TRange (&ranges)[N], char32_t c) {
    const TRange* at =
        std::lower_bound(std::begin(ranges), std::end(ranges), c,
                         [](const TRange& range, char32_t code) { return range.Last < code; });
    return at != std::end(ranges) && at->First <= c ? at : nullptr;
}

} // namespace

bool IsLetterMarkOrDigit(char32_t c) {
    return RangeHolding(unicode::LetterRanges, c) != nullptr;
}

char32_t CapitalOf(char32_t c) {
    const unicode::TCapitalRun* run = RangeHolding(unicode::CapitalRuns, c);
    // Only every Step-th character of a run has a capital; with a Step of 2, the second one is
    // returned unchanged.
    if (run == nullptr || (c - run->First) % run->Step != 0) {
        return c;
    }
    return static_cast<char32_t>(static_cast<int>(c) + run->Delta);
}

} // namespace tessivar
