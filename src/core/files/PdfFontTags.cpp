// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/PdfFontTags.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tessivar {
namespace {

// Copies a PDF through in pieces, putting subset tags before font names and correcting the offsets
// that this shifts. Each piece is appended to Held; PassBody searches it for the nearest key,
// remembers tags from font descriptors, adds them at later /BaseFont names and notes each place in
// Insertions. At the cross-reference table InTable is set for good, and PassTable adds to each
// offset the growth before it. A descriptor must therefore come before its font, and the fonts
// before the table. Finish comes after the last Pass.
constexpr std::string_view FontNameKey = "/FontName /";
constexpr std::string_view BaseFontKey = "/BaseFont /";
constexpr std::string_view TableKey = "\nxref\n";
constexpr std::array Keys = {FontNameKey, BaseFontKey, TableKey};
// Must be the length of the longest of Keys: PassBody holds back one byte less than this, and a
// longer key split between two pieces would be missed.
constexpr std::size_t LongestKey = 11;
// The longest name a PDF may hold.
constexpr std::size_t LongestName = 127;
// Six capitals and a "+".
constexpr std::size_t TagLength = 7;
// The length is given because the text begins with a NUL, at which it would otherwise end.
constexpr std::string_view Delimiters{"\0\t\n\f\r ()<>[]{}/%", 17};

bool IsTag(std::string_view name) {
    return name.size() > TagLength && name[TagLength - 1] == '+' &&
           std::all_of(name.begin(), name.begin() + TagLength - 1,
                       [](char c) { return c >= 'A' && c <= 'Z'; });
}

bool IsDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "0000012345 00000 n ": an object's offset, its generation, in use.
bool IsTableEntry(std::string_view line) {
    // An entry marked "f" for free does not match, so its number stays as it is.
    return line.size() >= 18 && IsDigits(line.substr(0, 10)) && line[10] == ' ' &&
           IsDigits(line.substr(11, 5)) && line[16] == ' ' && line[17] == 'n';
}

std::string Padded(std::size_t value, std::size_t width) {
    std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

} // namespace

void TPdfFontTags::Pass(std::span<const unsigned char> in, std::vector<unsigned char>& out) {
    Held.append(reinterpret_cast<const char*>(in.data()), in.size());
    InTable ? PassTable(false, out) : PassBody(false, out);
}

void TPdfFontTags::Finish(std::vector<unsigned char>& out) {
    InTable ? PassTable(true, out) : PassBody(true, out);
    Emit(Held.size(), out);
}

void TPdfFontTags::Emit(std::size_t count, std::vector<unsigned char>& out) {
    out.insert(out.end(), Held.begin(), Held.begin() + static_cast<std::ptrdiff_t>(count));
    Held.erase(0, count);
    HeldAt += count;
}

void TPdfFontTags::PassBody(bool last, std::vector<unsigned char>& out) {
    for (;;) {
        std::size_t found = std::string::npos;
        std::string_view key;
        for (std::string_view each : Keys) {
            if (const std::size_t at = Held.find(each); at < found) {
                found = at;
                key = each;
            }
        }
        if (found == std::string::npos) {
            // A key may begin in the last bytes and go on in the next piece.
            Emit(last ? Held.size() : Held.size() - std::min(Held.size(), LongestKey - 1), out);
            return;
        }
        const std::size_t nameAt = found + key.size();
        if (key == TableKey) {
            Emit(nameAt, out);
            InTable = true;
            PassTable(last, out);
            return;
        }
        const std::size_t nameEnd = Held.find_first_of(Delimiters, nameAt);
        // The name may go on in the next piece. The key stays in Held with it, so the next call
        // finds it again at the start; past LongestName the wait ends.
        if (nameEnd == std::string::npos && !last && Held.size() - nameAt <= LongestName) {
            Emit(found, out);
            return;
        }
        const std::string_view name =
            std::string_view(Held).substr(nameAt, std::min(nameEnd, Held.size()) - nameAt);
        if (key == FontNameKey && IsTag(name)) {
            Tags.insert_or_assign(std::string(name.substr(TagLength)),
                                  std::string(name.substr(0, TagLength)));
        }
        // Looked up before Emit, which erases the bytes that `name` points into; the map's
        // iterator stays valid.
        const auto tag = key == BaseFontKey ? Tags.find(name) : Tags.end();
        Emit(nameAt, out);
        if (tag != Tags.end()) {
            // HeldAt counts bytes of the PDF as received, not as written, which is what the
            // table's offsets refer to.
            Insertions.push_back(HeldAt);
            out.insert(out.end(), tag->second.begin(), tag->second.end());
        }
    }
}

void TPdfFontTags::PassTable(bool last, std::vector<unsigned char>& out) {
    for (std::size_t end = Held.find('\n'); end != std::string::npos; end = Held.find('\n')) {
        const std::string_view line = std::string_view(Held).substr(0, end);
        if (StartLineNext) {
            const std::size_t digits = std::min(line.find_first_not_of("0123456789"), line.size());
            if (digits > 0) {
                Held.replace(0, digits, std::to_string(Moved(std::stoull(Held.substr(0, digits)))));
            }
            StartLineNext = false;
        } else if (IsTableEntry(line)) {
            Held.replace(0, 10, Padded(Moved(std::stoull(Held.substr(0, 10))), 10));
        } else {
            StartLineNext = line == "startxref";
        }
        // The newline is searched for again because a longer startxref number has moved it.
        Emit(Held.find('\n') + 1, out);
    }
    if (last) {
        Emit(Held.size(), out);
    }
}

// Where a byte of Qt's PDF stands once the tags before it are in.
std::size_t TPdfFontTags::Moved(std::size_t offset) const {
    // With tags put in at 500 and 900, offset 900 becomes 907 and offset 1000 becomes 1014: a tag
    // exactly at the offset does not count.
    const auto before = std::lower_bound(Insertions.begin(), Insertions.end(), offset);
    return offset + TagLength * static_cast<std::size_t>(before - Insertions.begin());
}

} // namespace tessivar
