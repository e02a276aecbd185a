// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/common/TextEncoding.h"

#include <array>
#include <cstddef>
#include <optional>

namespace tessivar {
namespace {

// 0x80..0x9F; the others are their own code points.
constexpr std::array<char32_t, 32> HighControlRange = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The table index is the byte less 0x80, so 0x80 gives U+20AC and 0x9F gives U+0178. Bytes outside
// the table map to themselves: 0xE9 gives U+00E9.
char32_t Cp1252Char(unsigned char byte) {
    return byte >= 0x80 && byte <= 0x9F ? HighControlRange[byte - 0x80] : char32_t{byte};
}

// The inverse of Cp1252Char. The table holds 0x81, 0x8D, 0x8F, 0x90 and 0x9D as themselves, so
// those control codes are found at their own index, while U+0080 has no byte.
std::optional<char> Cp1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < HighControlRange.size(); ++i) {
        if (HighControlRange[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return std::nullopt;
}

// One character of valid UTF-8 and its length, or none: no overlong form, no
// surrogate, nothing above U+10FFFF.
struct TUtf8Char {
    char32_t Code;
    std::size_t Length;
};

// `at` must be below bytes.size(), as the lead byte is read before any check of the length.
std::optional<TUtf8Char> Utf8CharAt(std::string_view bytes, std::size_t at) {
    const auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead < 0x80) {
        return TUtf8Char{lead, 1};
    }
    struct TLead {
        unsigned char First, Last, Mask;
        char32_t Lowest;
    };
    constexpr std::array Leads = {TLead{0xC0, 0xDF, 0x1F, 0x80}, TLead{0xE0, 0xEF, 0x0F, 0x800},
                                  TLead{0xF0, 0xF7, 0x07, 0x10000}};
    std::size_t length = 0;
    for (std::size_t i = 0; i < Leads.size(); ++i) {
        if (lead >= Leads[i].First && lead <= Leads[i].Last) {
            length = i + 2;
        }
    }
    // The length stays 0 for a stray continuation byte (0x80..0xBF) and for 0xF8 and above. The
    // second test keeps a sequence cut off at the end from being read past it.
    if (length == 0 || at + length > bytes.size()) {
        return std::nullopt;
    }
    const TLead& form = Leads[length - 2];
    char32_t code = lead & form.Mask;
    // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The lead's range alone lets too much through: C0 80 decodes to 0, below the 0x80 a two-byte
    // form starts at, and F4 90 80 80 to 0x110000.
    if (code < form.Lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return std::nullopt;
    }
    return TUtf8Char{code, length};
}

bool FitsCp1252(std::u32string_view text) {
    for (char32_t c : text) {
        if (!Cp1252Byte(c)) {
            return false;
        }
    }
    return true;
}

} // namespace

void AppendUtf8(std::string& bytes, char32_t c) {
    if (c < 0x80) {
        bytes.push_back(static_cast<char>(c));
        return;
    }
    const std::size_t length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    constexpr std::array<unsigned char, 3> LeadBits = {0xC0, 0xE0, 0xF0};
    // The lead takes the bits left above the six-bit groups. U+20AC has length 3, so 0xE0 | 0x2
    // gives E2, and the loop adds 82 and AC.
    bytes.push_back(static_cast<char>(LeadBits[length - 2] | (c >> (6 * (length - 1)))));
    for (std::size_t i = length - 1; i > 0; --i) {
        bytes.push_back(static_cast<char>(0x80 | ((c >> (6 * (i - 1))) & 0x3F)));
    }
}

bool IsUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        const std::optional<TUtf8Char> c = Utf8CharAt(bytes, at);
        if (!c) {
            return false;
        }
        at += c->Length;
    }
    return true;
}

// Plain ASCII and empty text give false, which costs nothing: both encodings read those bytes
// alike.
bool ReadsAsUtf8(std::string_view bytes) {
    bool multiByte = false;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::optional<TUtf8Char> c = Utf8CharAt(bytes, at);
        if (!c) {
            return false;
        }
        multiByte = multiByte || c->Length > 1;
        at += c->Length;
    }
    return multiByte;
}

std::u32string DecodedText(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    if (ReadsAsUtf8(bytes)) {
        for (std::size_t at = 0; at < bytes.size();) {
            // Dereferenced without a test, since ReadsAsUtf8 has just decoded the same bytes at
            // the same positions.
            const TUtf8Char c = *Utf8CharAt(bytes, at);
            text.push_back(c.Code);
            at += c.Length;
        }
        return text;
    }
    for (char byte : bytes) {
        text.push_back(Cp1252Char(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::string Utf8Text(std::string_view bytes) {
    if (ReadsAsUtf8(bytes)) {
        return std::string(bytes);
    }
    std::string text;
    text.reserve(bytes.size());
    for (char byte : bytes) {
        AppendUtf8(text, Cp1252Char(static_cast<unsigned char>(byte)));
    }
    return text;
}

std::string StoredText(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    if (FitsCp1252(text)) {
        for (char32_t c : text) {
            bytes.push_back(*Cp1252Byte(c));
        }
        // Bytes that would be decoded as something else cannot be stored. U+00C3 U+00A9 fits as C3
        // A9, but that reads back as U+00E9, so it is stored as C3 83 C2 A9.
        if (!ReadsAsUtf8(bytes)) {
            return bytes;
        }
        bytes.clear();
    }
    for (char32_t c : text) {
        AppendUtf8(bytes, c);
    }
    return bytes;
}

} // namespace tessivar
