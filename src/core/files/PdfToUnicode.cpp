// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/PdfToUnicode.h"

#include "core/files/CjkRadicals.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <optional>
#include <vector>

namespace tessivar {
namespace {

// Rewrites a PDF font's map to text line by line, giving ideographs in place of radicals.
// WithIdeographsForRadicals keeps track of the section it is in and sends character lines and
// range lines each to their own function. Both cut the line into bracketed tokens, read those of
// four hex digits as code points and look them up by binary search in a table that must be sorted
// by radical. A line without such a radical comes out byte for byte.
std::optional<char32_t> IdeographOf(unsigned code) {
    const auto* found = std::lower_bound(
        std::begin(unicode::RadicalIdeographs), std::end(unicode::RadicalIdeographs), code,
        [](const unicode::TRadicalIdeograph& pair, unsigned c) { return pair.Radical < c; });
    // lower_bound stops at the first entry not below the code, which may belong to another
    // radical.
    if (found == std::end(unicode::RadicalIdeographs) || found->Radical != code) {
        return std::nullopt;
    }
    return found->Ideograph;
}

std::string Hex4(unsigned code) {
    char text[8];
    std::snprintf(text, sizeof text, "<%04X>", code);
    return text;
}

// A character as the map writes it: its UTF-16 code units.
std::string Utf16Hex(char32_t code) {
    if (code < 0x10000) {
        return Hex4(code);
    }
    // Code points past FFFF take a surrogate pair: 20BB7 leaves 10BB7, whose upper bits 42 and
    // lower ten bits 3B7 give <D842DFB7>.
    const unsigned above = code - 0x10000;
    char text[16];
    std::snprintf(text, sizeof text, "<%04X%04X>", 0xD800 + (above >> 10),
                  0xDC00 + (above & 0x3FF));
    return text;
}

// A line's "<...>" tokens, as the text inside each pair of brackets.
struct TToken {
    std::size_t At, Length;
};

std::vector<TToken> TokensOf(std::string_view line) {
    std::vector<TToken> tokens;
    // "<0041> <2F63>" gives the tokens {1, 4} and {8, 4}. A bracket that is never closed ends the
    // search.
    for (std::size_t open = line.find('<'); open != std::string_view::npos;
         open = line.find('<', open + 1)) {
        const std::size_t close = line.find('>', open);
        if (close == std::string_view::npos) {
            break;
        }
        tokens.push_back({open + 1, close - open - 1});
        open = close;
    }
    return tokens;
}

std::optional<unsigned> FourHex(std::string_view token) {
    // A longer token, such as the two letters of a ligature, is no single code and is left alone.
    // The digit test also keeps out signs and spaces, which stoul would accept.
    if (token.size() != 4 || token.find_first_not_of("0123456789ABCDEFabcdef") != token.npos) {
        return std::nullopt;
    }
    return static_cast<unsigned>(std::stoul(std::string(token), nullptr, 16));
}

// Replaces each destination token (from `first` on) that is a radical.
std::string WithDestinationsMended(std::string_view line, std::size_t first) {
    std::string mended(line);
    const std::vector<TToken> tokens = TokensOf(line);
    for (std::size_t i = first; i < tokens.size(); ++i) {
        const auto code = FourHex(line.substr(tokens[i].At, tokens[i].Length));
        if (const auto ideograph = code ? IdeographOf(*code) : std::nullopt) {
            // At points behind the bracket, so the six characters from At - 1 are the whole
            // "<2F63>"; Utf16Hex brings its own brackets.
            mended.replace(tokens[i].At - 1, 6, Utf16Hex(*ideograph));
        }
    }
    return mended;
}

// "<a> <b> <d>" gives a to b the codes from d on: where one of those is a
// radical, the range is written out as a list.
std::string WithRangeMended(std::string_view line) {
    const std::vector<TToken> tokens = TokensOf(line);
    // A list with a single entry also has three tokens, so the bracket has to be looked for as
    // well. The first two tokens are glyph codes and must not be mended.
    if (tokens.size() != 3 || line.find('[') != std::string_view::npos) {
        return WithDestinationsMended(line, 2);
    }
    const auto a = FourHex(line.substr(tokens[0].At, tokens[0].Length));
    const auto b = FourHex(line.substr(tokens[1].At, tokens[1].Length));
    const auto d = FourHex(line.substr(tokens[2].At, tokens[2].Length));
    // With b below a, the unsigned difference used below would wrap around to a huge count.
    if (!a || !b || !d || *b < *a) {
        return std::string(line);
    }
    bool radical = false;
    for (unsigned code = *d; code <= *d + (*b - *a); ++code) {
        radical = radical || IdeographOf(code).has_value();
    }
    if (!radical) {
        return std::string(line);
    }
    // If 2F63 were the only radical in it, with the ideograph 751F, "<0010> <0012> <2F62>" would
    // become "<0010> <0012> [<2F62> <751F> <2F64>]". It stays one entry on one line, so the count
    // before beginbfrange still holds.
    std::string list = Hex4(*a) + ' ' + Hex4(*b) + " [";
    for (unsigned code = *d; code <= *d + (*b - *a); ++code) {
        list += (code == *d ? "" : " ") + Utf16Hex(IdeographOf(code).value_or(code));
    }
    return list + ']';
}

bool EndsWith(std::string_view line, std::string_view end) {
    return line.size() >= end.size() && line.substr(line.size() - end.size()) == end;
}

} // namespace

std::string WithIdeographsForRadicals(std::string_view cmap) {
    enum class TPart { Other, Chars, Ranges } part = TPart::Other;
    std::string mended;
    mended.reserve(cmap.size());
    while (!cmap.empty()) {
        const std::size_t end = std::min(cmap.find('\n'), cmap.size());
        const std::string_view line = cmap.substr(0, end);
        // Tested by its end because the number of entries stands before the word.
        if (EndsWith(line, "beginbfchar")) {
            part = TPart::Chars;
            mended += line;
        } else if (EndsWith(line, "beginbfrange")) {
            part = TPart::Ranges;
            mended += line;
        } else if (line.starts_with("endbf")) {
            part = TPart::Other;
            mended += line;
        } else if (part == TPart::Chars) {
            mended += WithDestinationsMended(line, 1);
        } else if (part == TPart::Ranges) {
            mended += WithRangeMended(line);
        } else {
            mended += line;
        }
        // Adds the newline, or nothing after a last line that has none.
        mended += cmap.substr(end, 1);
        cmap.remove_prefix(std::min(end + 1, cmap.size()));
    }
    return mended;
}

} // namespace tessivar
