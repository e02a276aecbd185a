// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/PdfFonts.h"

#include "core/files/PdfToUnicode.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace tessivar {
namespace {

// Copies a PDF through in pieces while it tags font names, mends the fonts' text maps and corrects
// the offsets that both shift. PassBody takes the nearest key in Held and hands it to PassName or
// PassStream, which either deal with it or return false and leave it at the front of Held until
// more bytes come. Replace notes each change of length in Changes, by its place in the PDF as
// received. From the cross-reference table on, PassTable rewrites offsets through Moved, so
// Changes must be complete by then. Finish comes after the last Pass.
constexpr std::string_view FontNameKey = "/FontName /";
constexpr std::string_view BaseFontKey = "/BaseFont /";
constexpr std::string_view StreamKey = "<< /Length ";
constexpr std::string_view TableKey = "\nxref\n";
constexpr std::array Keys = {FontNameKey, BaseFontKey, StreamKey, TableKey};
// PassBody holds back one byte less than this when it finds no key, so it must not be shorter than
// any of Keys.
constexpr std::size_t LongestKey = 11;
// The longest name a PDF may hold.
constexpr std::size_t LongestName = 127;
// Six capitals and a "+".
constexpr std::size_t TagLength = 7;
constexpr std::string_view Delimiters{"\0\t\n\f\r ()<>[]{}/%", 17};
// How Qt begins a font's map back to text, behind the stream's length.
constexpr std::string_view StreamOpen = " >>\nstream\n";
constexpr std::string_view MapStart = "/CIDInit /ProcSet findresource begin\n";
constexpr std::string_view StreamEnd = "\nendstream";
// Far more than a map of every glyph of a font; a longer stream is left alone.
constexpr std::size_t LongestMap = 4 << 20;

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
    return line.size() >= 18 && IsDigits(line.substr(0, 10)) && line[10] == ' ' &&
           IsDigits(line.substr(11, 5)) && line[16] == ' ' && line[17] == 'n';
}

std::string Padded(std::size_t value, std::size_t width) {
    // The table's entries have a fixed width: 12352 at width 10 becomes "0000012352". A number
    // with more digits than that is not cut.
    std::string digits = std::to_string(value);
    return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
}

} // namespace

void TPdfFonts::Pass(std::span<const unsigned char> in, std::vector<unsigned char>& out) {
    Held.append(reinterpret_cast<const char*>(in.data()), in.size());
    InTable ? PassTable(false, out) : PassBody(false, out);
}

void TPdfFonts::Finish(std::vector<unsigned char>& out) {
    InTable ? PassTable(true, out) : PassBody(true, out);
    Emit(Held.size(), out);
}

void TPdfFonts::Emit(std::size_t count, std::vector<unsigned char>& out) {
    out.insert(out.end(), Held.begin(), Held.begin() + static_cast<std::ptrdiff_t>(count));
    Held.erase(0, count);
    HeldAt += count;
}

// The first `count` bytes held go on as `by` instead.
void TPdfFonts::Replace(std::size_t count, std::string_view by, std::vector<unsigned char>& out) {
    // A replacement of equal length moves no later byte, so it needs no entry.
    if (by.size() != count) {
        Changes.push_back(
            {HeldAt, static_cast<std::ptrdiff_t>(by.size()) - static_cast<std::ptrdiff_t>(count)});
    }
    out.insert(out.end(), by.begin(), by.end());
    Held.erase(0, count);
    // Advances by the bytes taken from the PDF as received, not by those written, so that later
    // entries in Changes stay comparable with the table's offsets.
    HeldAt += count;
}

void TPdfFonts::PassBody(bool last, std::vector<unsigned char>& out) {
    for (;;) {
        std::size_t found = std::string::npos;
        std::string_view key;
        for (std::string_view each : Keys) {
            // npos is the largest value, so a key that is absent never wins; of those present the
            // earliest does.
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
        if (key == TableKey) {
            Emit(found + key.size(), out);
            InTable = true;
            PassTable(last, out);
            return;
        }
        const bool passed =
            key == StreamKey ? PassStream(found, last, out) : PassName(key, found, last, out);
        if (!passed) {
            return;
        }
    }
}

bool TPdfFonts::PassName(std::string_view key, std::size_t found, bool last,
                         std::vector<unsigned char>& out) {
    const std::size_t nameAt = found + key.size();
    const std::size_t nameEnd = Held.find_first_of(Delimiters, nameAt);
    if (nameEnd == std::string::npos && !last && Held.size() - nameAt <= LongestName) {
        Emit(found, out);
        return false;
    }
    const std::string_view name =
        std::string_view(Held).substr(nameAt, std::min(nameEnd, Held.size()) - nameAt);
    if (key == FontNameKey && IsTag(name)) {
        Tags.insert_or_assign(std::string(name.substr(TagLength)),
                              std::string(name.substr(0, TagLength)));
    }
    // A /BaseFont name that comes before its descriptor finds no tag and goes on as it is. The
    // lookup precedes Emit, which erases the bytes `name` points into.
    const auto tag = key == BaseFontKey ? Tags.find(name) : Tags.end();
    Emit(nameAt, out);
    if (tag != Tags.end()) {
        // Replacing no bytes is an insertion: the tag goes in before the name and counts as a
        // growth of 7.
        Replace(0, tag->second, out);
    }
    return true;
}

// "<< /Length N >>\nstream\n" and N bytes: a map back to text is held until
// it is whole, and goes on mended, with its new length.
bool TPdfFonts::PassStream(std::size_t found, bool last, std::vector<unsigned char>& out) {
    const std::string_view held(Held);
    const std::size_t digitsAt = found + StreamKey.size();
    const std::size_t digitsEnd = held.find_first_not_of("0123456789", digitsAt);
    // One more than is held when the digits run to the end of Held, since more digits may follow;
    // otherwise the end of the opening bytes that tell a text map from other streams.
    const std::size_t startEnd = digitsEnd == std::string::npos
                                     ? held.size() + 1
                                     : digitsEnd + StreamOpen.size() + MapStart.size();
    if (startEnd > held.size() && !last) {
        Emit(found, out);
        return false;
    }
    const std::string_view digits =
        held.substr(digitsAt, std::min(digitsEnd, held.size()) - digitsAt);
    const std::size_t dataAt = std::min(digitsEnd, held.size()) + StreamOpen.size();
    // Nine digits at most keep stoul within range. A length given as a reference, such as "12 0
    // R", does not match StreamOpen. After the last piece the bytes may end early, and the min
    // calls keep substr from throwing.
    if (digits.empty() || digits.size() > 9 ||
        held.substr(std::min(digitsEnd, held.size()), StreamOpen.size()) != StreamOpen ||
        held.substr(std::min(dataAt, held.size()), MapStart.size()) != MapStart) {
        // Passing the key on is what makes progress: the search resumes behind it, and the stream
        // is not held.
        Emit(digitsAt, out);
        return true;
    }
    const std::size_t length = std::stoul(std::string(digits));
    const std::size_t dataEnd = dataAt + length;
    // Checked before the wait for the whole stream, or a huge length would keep everything after
    // it in memory.
    if (length > LongestMap) {
        Emit(digitsAt, out);
        return true;
    }
    if (dataEnd + StreamEnd.size() > held.size() && !last) {
        Emit(found, out);
        return false;
    }
    // The length must lead exactly to the stream's end; if it does not, the bytes are left as they
    // came.
    if (held.substr(std::min(dataEnd, held.size()), StreamEnd.size()) != StreamEnd) {
        Emit(digitsAt, out);
        return true;
    }
    // Made before Emit, which changes Held and so ends the use of `held` and `digits`.
    const std::string mended = WithIdeographsForRadicals(held.substr(dataAt, length));
    Emit(found, out);
    // Emit has brought the key to the front of Held, so the count runs from the key to the end of
    // the data. A map of 998 bytes that becomes 1002 grows the PDF by 5: four in the map and one
    // for the length's new digit.
    Replace(dataEnd - found,
            std::string(StreamKey) + std::to_string(mended.size()) + " >>\nstream\n" + mended, out);
    return true;
}

void TPdfFonts::PassTable(bool last, std::vector<unsigned char>& out) {
    // Works on whole lines; a line cut off by the end of a piece stays in Held for the next call.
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
            // Kept in a member because the number on the next line may come with a later piece.
            StartLineNext = line == "startxref";
        }
        Emit(Held.find('\n') + 1, out);
    }
    if (last) {
        Emit(Held.size(), out);
    }
}

// Where a byte of Qt's PDF stands once the changes before it are made.
std::size_t TPdfFonts::Moved(std::size_t offset) const {
    std::ptrdiff_t growth = 0;
    for (const TChange& change : Changes) {
        // Changes is in ascending order, so the first one at or past the offset ends the sum. With
        // +7 at 400 and +5 at 900, offset 900 becomes 907 and 1000 becomes 1012.
        if (change.At >= offset) {
            break;
        }
        growth += change.Growth;
    }
    return static_cast<std::size_t>(static_cast<std::ptrdiff_t>(offset) + growth);
}

} // namespace tessivar
