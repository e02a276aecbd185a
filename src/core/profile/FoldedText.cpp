// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/FoldedText.h"

#include "core/common/TextEncoding.h"

namespace tessivar {
namespace {

// The small letters from U+00DF to U+017F without their accents, one entry a
// character: a letter that stands for two has both, split by nothing else.
struct TFold {
    char32_t First;
    char32_t Last;
    const char32_t* Letters;
};

// Both ends of a range belong to it, and no two ranges overlap, so the first match is the only
// one. U+00F7, the division sign, lies between two ranges and stays as it is.
constexpr TFold Folds[] = {
    {U'\u00DF', U'\u00DF', U"ss"}, {U'\u00E0', U'\u00E5', U"a"}, {U'\u00E6', U'\u00E6', U"ae"},
    {U'\u00E7', U'\u00E7', U"c"},  {U'\u00E8', U'\u00EB', U"e"}, {U'\u00EC', U'\u00EF', U"i"},
    {U'\u00F0', U'\u00F0', U"d"},  {U'\u00F1', U'\u00F1', U"n"}, {U'\u00F2', U'\u00F6', U"o"},
    {U'\u00F8', U'\u00F8', U"o"},  {U'\u00F9', U'\u00FC', U"u"}, {U'\u00FD', U'\u00FD', U"y"},
    {U'\u00FE', U'\u00FE', U"th"}, {U'\u00FF', U'\u00FF', U"y"}, {U'\u0100', U'\u0105', U"a"},
    {U'\u0106', U'\u010D', U"c"},  {U'\u010E', U'\u0111', U"d"}, {U'\u0112', U'\u011B', U"e"},
    {U'\u011C', U'\u0123', U"g"},  {U'\u0124', U'\u0127', U"h"}, {U'\u0128', U'\u0131', U"i"},
    {U'\u0132', U'\u0133', U"ij"}, {U'\u0134', U'\u0135', U"j"}, {U'\u0136', U'\u0138', U"k"},
    {U'\u0139', U'\u0142', U"l"},  {U'\u0143', U'\u014B', U"n"}, {U'\u014C', U'\u0151', U"o"},
    {U'\u0152', U'\u0153', U"oe"}, {U'\u0154', U'\u0159', U"r"}, {U'\u015A', U'\u0161', U"s"},
    {U'\u0162', U'\u0167', U"t"},  {U'\u0168', U'\u0173', U"u"}, {U'\u0174', U'\u0175', U"w"},
    {U'\u0176', U'\u0178', U"y"},  {U'\u0179', U'\u017E', U"z"}, {U'\u017F', U'\u017F', U"s"},
    {U'\u0192', U'\u0192', U"f"},
};

// Where the capitals and their small letters are one apart, which of the two
// is the capital: the even or the odd code point.
struct TCasePairs {
    char32_t First;
    char32_t Last;
    bool EvenIsCapital;
};

// U+0138 and U+0149 fall between the ranges because they have no capital one below them. U+0178
// does too, since its small letter is not its neighbour.
constexpr TCasePairs CasePairs[] = {
    {U'\u0100', U'\u0137', true},
    {U'\u0139', U'\u0148', false},
    {U'\u014A', U'\u0177', true},
    {U'\u0179', U'\u017E', false},
};

char32_t SmallLetter(char32_t c) {
    // These capitals stand 0x20 before their small letters: U+00C9 (É) gives U+00E9 (é). U+00D7 is
    // the multiplication sign and U+03A2 is unassigned, so both are left out.
    if ((c >= U'A' && c <= U'Z') || (c >= U'\u00C0' && c <= U'\u00DE' && c != U'\u00D7') ||
        (c >= U'\u0391' && c <= U'\u03AB' && c != U'\u03A2') ||
        (c >= U'\u0410' && c <= U'\u042F')) {
        return c + 0x20;
    }
    // The Cyrillic letters ahead of the main alphabet are 0x50 apart: U+0401 gives U+0451.
    if (c >= U'\u0400' && c <= U'\u040F') {
        return c + 0x50;
    }
    if (c == U'\u0178') {
        return U'\u00FF';
    }
    for (const TCasePairs& pairs : CasePairs) {
        // U+0141 (Ł) is odd in a range whose capitals are odd, so it becomes U+0142; U+0142 itself
        // fails the parity test and stays.
        if (c >= pairs.First && c <= pairs.Last && ((c % 2 == 0) == pairs.EvenIsCapital)) {
            return c + 1;
        }
    }
    return c;
}

} // namespace

std::u32string SmallLettersText(std::string_view bytes) {
    std::u32string small = DecodedText(bytes);
    for (char32_t& c : small) {
        c = SmallLetter(c);
    }
    return small;
}

// Works on small letters, so the table needs no entries for É or Æ. The result can be longer than
// the input, as "Straße" becomes "strasse", so positions in one do not fit the other.
std::u32string FoldedText(std::string_view bytes) {
    std::u32string folded;
    for (const char32_t c : SmallLettersText(bytes)) {
        const TFold* fold = nullptr;
        for (const TFold& candidate : Folds) {
            if (c >= candidate.First && c <= candidate.Last) {
                fold = &candidate;
                break;
            }
        }
        // A character outside the table is appended as a view of itself, one long.
        folded += fold != nullptr ? std::u32string_view(fold->Letters) : std::u32string_view(&c, 1);
    }
    return folded;
}

} // namespace tessivar
