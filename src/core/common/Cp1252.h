// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tessivar {

// Windows-1252 gives 0x80..0x9F these characters; the five bytes it leaves
// undefined keep their C1 code. Every other byte is its own code point.
inline constexpr std::array<char16_t, 32> Cp1252HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t Cp1252Char(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? Cp1252HighControlRange[byte - 0x80] : char16_t{byte};
}

// Record bytes as UTF-8, for a phrase that carries them (a list text in a line).
std::string Utf8OfCp1252(std::string_view bytes);

} // namespace tessivar
