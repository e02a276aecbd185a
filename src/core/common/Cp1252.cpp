// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/Cp1252.h"

namespace tessivar {

// Maps each byte to its Windows-1252 character and writes that as one, two or three UTF-8 bytes.
// 0xE9 becomes C3 A9, and 0x80, the euro sign, E2 82 AC. The reserved size is only a minimum, as
// such bytes make the text longer.
std::string Utf8OfCp1252(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        const char16_t c = Cp1252Char(static_cast<unsigned char>(byte));
        if (c < 0x80) {
            text.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            text.push_back(static_cast<char>(0xC0 | (c >> 6)));
            text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            text.push_back(static_cast<char>(0xE0 | (c >> 12)));
            text.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            text.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return text;
}

} // namespace tessivar
