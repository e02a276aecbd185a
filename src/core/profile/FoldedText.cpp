// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/FoldedText.h"

#include <array>

namespace tessivar {
namespace {

// What each byte from 0x80 folds to; empty for a byte that stays.
constexpr std::array<const char*, 128> UpperHalf = [] {
    std::array<const char*, 128> folds{};
    const auto set = [&folds](unsigned first, unsigned last, const char* fold) {
        for (unsigned byte = first; byte <= last; ++byte) {
            folds[byte - 0x80] = fold;
        }
    };
    set(0x83, 0x83, "f");  // ƒ
    set(0x8A, 0x8A, "s");  // Š
    set(0x8C, 0x8C, "oe"); // Œ
    set(0x8E, 0x8E, "z");  // Ž
    set(0x9A, 0x9A, "s");  // š
    set(0x9C, 0x9C, "oe"); // œ
    set(0x9E, 0x9E, "z");  // ž
    set(0x9F, 0x9F, "y");  // Ÿ
    for (unsigned small : {0x00u, 0x20u}) {
        set(0xC0 + small, 0xC5 + small, "a"); // À to Å, à to å
        set(0xC6 + small, 0xC6 + small, "ae");
        set(0xC7 + small, 0xC7 + small, "c");
        set(0xC8 + small, 0xCB + small, "e");
        set(0xCC + small, 0xCF + small, "i");
        set(0xD0 + small, 0xD0 + small, "d"); // Ð, ð
        set(0xD1 + small, 0xD1 + small, "n");
        set(0xD2 + small, 0xD6 + small, "o");
        set(0xD8 + small, 0xD8 + small, "o");
        set(0xD9 + small, 0xDC + small, "u");
        set(0xDD + small, 0xDD + small, "y");
        set(0xDE + small, 0xDE + small, "th"); // Þ, þ
    }
    set(0xDF, 0xDF, "ss"); // ß
    set(0xFF, 0xFF, "y");  // ÿ
    return folds;
}();

// A capital's small letter; the byte itself for any other.
unsigned char SmallLetter(unsigned char byte) {
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)) {
        return static_cast<unsigned char>(byte + 0x20);
    }
    switch (byte) {
    case 0x8A: // Š
    case 0x8C: // Œ
    case 0x8E: // Ž
        return static_cast<unsigned char>(byte + 0x10);
    case 0x9F: // Ÿ
        return 0xFF;
    default:
        return byte;
    }
}

} // namespace

std::string SmallLettersText(std::string_view text) {
    std::string small(text);
    for (char& c : small) {
        c = static_cast<char>(SmallLetter(static_cast<unsigned char>(c)));
    }
    return small;
}

std::string FoldedText(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 'A' && byte <= 'Z') {
            folded += static_cast<char>(SmallLetter(byte));
        } else if (byte >= 0x80 && UpperHalf[byte - 0x80] != nullptr) {
            folded += UpperHalf[byte - 0x80];
        } else {
            folded += c;
        }
    }
    return folded;
}

} // namespace tessivar
