// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/SamePerson.h"

#include "core/common/TextEncoding.h"
#include "core/profile/FieldText.h"
#include "core/rules/FieldRules.h"
#include "core/rules/UnicodeLetters.h"

#include <algorithm>

namespace tessivar {
namespace {

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// A name may be Windows-1252 in one record and UTF-8 in the other, so
// the characters are compared, not the bytes; ASCII names, most of them,
// without decoding.
bool SameName(std::string_view a, std::string_view b) {
    a = TrimmedName(a);
    b = TrimmedName(b);
    const auto sameLetter = [](char32_t x, char32_t y) { return CapitalOf(x) == CapitalOf(y); };
    if (IsAscii(a) && IsAscii(b)) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) {
            return sameLetter(static_cast<unsigned char>(x), static_cast<unsigned char>(y));
        });
    }
    const std::u32string x = DecodedText(a);
    const std::u32string y = DecodedText(b);
    return std::equal(x.begin(), x.end(), y.begin(), y.end(), sameLetter);
}

// Texts that are no numbers (only a damaged file holds them) are compared as
// they are.
bool SameNumber(std::string_view a, std::string_view b) {
    constexpr int Highest = 9999;
    const int x = FieldNumber(a, Highest);
    const int y = FieldNumber(b, Highest);
    return x >= 0 && y >= 0 ? x == y : a == b;
}

bool IsMale(const TProfileRecord& record) {
    return record.Male == 1;
}

} // namespace

bool SamePerson(const TProfileRecord& a, const TProfileRecord& b) {
    // The name first: it mostly differs in its first letters, which lie in
    // the record's first cache line; a new profile is compared with them all.
    return SameName(FieldText(a.Name), FieldText(b.Name)) && IsMale(a) == IsMale(b) &&
           SameNumber(FieldText(a.Year), FieldText(b.Year)) &&
           SameNumber(FieldText(a.Month), FieldText(b.Month)) &&
           SameNumber(FieldText(a.Day), FieldText(b.Day));
}

} // namespace tessivar
