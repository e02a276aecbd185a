// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/session/SettingsText.h"

#include "core/common/TextEncoding.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>

namespace tessivar {
namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool IsLineEnd(char c) {
    return c == '\n' || c == '\r';
}

bool IsBlankLine(std::string_view raw) {
    return std::all_of(raw.begin(), raw.end(), [](char c) { return IsBlank(c) || IsLineEnd(c); });
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

unsigned HexValue(char c) {
    return c <= '9' ? static_cast<unsigned>(c - '0') : static_cast<unsigned>((c | 0x20) - 'a' + 10);
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// One line of the file as QSettings reads it: up to an unquoted line end (an
// escaped one or one in quotes continues it), its text up to an unquoted ";".
struct TScannedLine {
    std::size_t End = 0;     // past its line end
    std::size_t TextEnd = 0; // where its text ends, before a comment
    std::size_t Equals = 0;  // the first "=", or npos
    bool Ended = false;      // by a line end of its own, not by the text's end
    bool InQuotes = false;   // as the text ends
};

TScannedLine ScanLine(std::string_view text, std::size_t at) {
    TScannedLine line{at, std::string_view::npos, std::string_view::npos};
    bool quoted = false;
    std::size_t i = at;
    while (i < text.size() && !(IsLineEnd(text[i]) && !quoted)) {
        const char c = text[i++];
        if (c == '\\' && i < text.size()) {
            const char escaped = text[i++];
            if (i < text.size() && IsLineEnd(escaped) && IsLineEnd(text[i]) && text[i] != escaped) {
                ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '=' && line.Equals == std::string_view::npos) {
            line.Equals = i - 1;
        } else if (c == ';' && !quoted && line.TextEnd == std::string_view::npos) {
            line.TextEnd = i - 1;
        }
    }
    line.InQuotes = quoted;
    line.Ended = i < text.size();
    if (line.TextEnd == std::string_view::npos) {
        line.TextEnd = i;
    }
    if (line.Equals != std::string_view::npos && line.Equals > line.TextEnd) {
        line.Equals = std::string_view::npos;
    }
    if (i < text.size()) {
        const bool pair = i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n';
        i += pair ? 2 : 1;
    }
    line.End = i;
    return line;
}

// A key or a section's name as QSettings writes it: "%XX" and "%UXXXX" for
// characters other than letters and digits, "\" for "/".
std::string UnescapedKey(std::string_view raw) {
    std::string key;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        const std::size_t digits = i + 1 < raw.size() && raw[i + 1] == 'U' ? 4 : 2;
        const std::size_t from = i + 1 + (digits == 4 ? 1 : 0);
        if (c == '%' && from + digits <= raw.size() &&
            std::all_of(raw.begin() + static_cast<std::ptrdiff_t>(from),
                        raw.begin() + static_cast<std::ptrdiff_t>(from + digits), IsHexDigit)) {
            char32_t code = 0;
            for (std::size_t d = from; d < from + digits; ++d) {
                code = code * 16 + HexValue(raw[d]);
            }
            AppendUtf8(key, code >= 0xD800 && code <= 0xDFFF ? 0xFFFD : code);
            i = from + digits - 1;
        } else {
            key.push_back(c == '\\' ? '/' : c);
        }
    }
    return key;
}

std::string SectionName(std::string_view raw) {
    // QSettings's own names for the keys outside any section, and for a
    // section that is called General.
    if (raw == "General") {
        return {};
    }
    if (raw == "%General") {
        return "General";
    }
    return UnescapedKey(raw);
}

// Only the last four hex digits count, as QSettings keeps one UTF-16 unit.
void AppendEscapedCode(std::string& text, std::uint32_t code) {
    code &= 0xFFFF;
    AppendUtf8(text, code >= 0xD800 && code <= 0xDFFF ? 0xFFFD : code);
}

constexpr std::array<std::pair<char, char>, 7> ControlEscapes = {
    {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'}, {'v', '\v'}}};

// The texts of a value: quotes and escapes undone, an unquoted "," between
// texts, blanks outside quotes dropped at either end of each.
std::vector<std::string> UnescapedTexts(std::string_view raw) {
    std::vector<std::string> texts(1);
    std::string blanks; // unquoted, kept only when more of the text follows
    bool quoted = false;
    const auto add = [&](std::string_view bytes) {
        texts.back() += blanks;
        blanks.clear();
        texts.back() += bytes;
    };
    for (std::size_t i = 0; i < raw.size();) {
        const char c = raw[i++];
        if (c == '"') {
            quoted = !quoted;
            add({});
        } else if (c == ',' && !quoted) {
            texts.emplace_back();
            blanks.clear();
        } else if (IsBlank(c) && !quoted) {
            if (!texts.back().empty()) {
                blanks.push_back(c);
            }
        } else if (c != '\\' || i == raw.size()) {
            add({&c, 1});
        } else {
            const char e = raw[i++];
            if (e == 'x' || (e >= '0' && e <= '7')) {
                const bool hex = e == 'x';
                std::uint32_t code = hex ? 0 : static_cast<std::uint32_t>(e - '0');
                while (i < raw.size() &&
                       (hex ? IsHexDigit(raw[i]) : raw[i] >= '0' && raw[i] <= '7')) {
                    code = code * (hex ? 16 : 8) + HexValue(raw[i++]);
                }
                std::string one;
                AppendEscapedCode(one, code);
                add(one);
            } else if (e == '"' || e == '\'' || e == '?' || e == '\\') {
                add({&e, 1});
            } else if (IsLineEnd(e)) {
                // A line continued; a "\r\n" counts as one end.
                if (i < raw.size() && IsLineEnd(raw[i]) && raw[i] != e) {
                    ++i;
                }
            } else {
                const auto* control = std::find_if(
                    ControlEscapes.begin(), ControlEscapes.end(),
                    [e](const std::pair<char, char>& pair) { return pair.first == e; });
                if (control != ControlEscapes.end()) {
                    add({&control->second, 1});
                }
                // Any other escape stands for nothing.
            }
        }
    }
    return texts;
}

// A text of the value as QSettings reads it: "@" starts a value of some other
// type, and "@@" an "@".
std::optional<std::string> TextOfVariant(std::string text) {
    if (text.empty() || text.front() != '@') {
        return text;
    }
    if (text.starts_with("@@")) {
        return text.substr(1);
    }
    constexpr std::array<std::string_view, 2> TextTypes = {"@ByteArray(", "@String("};
    constexpr std::array<std::string_view, 6> OtherTypes = {"@Invalid(", "@Variant(", "@Rect(",
                                                            "@Size(",    "@Point(",   "@DateTime("};
    if (text.back() != ')') {
        return text;
    }
    for (std::string_view type : TextTypes) {
        if (text.starts_with(type)) {
            return text.substr(type.size(), text.size() - type.size() - 1);
        }
    }
    for (std::string_view type : OtherTypes) {
        if (text.starts_with(type)) {
            return std::nullopt;
        }
    }
    return text;
}

// As QSettings writes a text: UTF-8, control characters and what would end
// the value escaped, in quotes where it holds ";", "," or "=" or begins or
// ends with a blank. A hex digit right after a hex escape is escaped too, so
// that it is not read as part of it.
std::string EscapedValue(std::string_view value) {
    std::string text = value.starts_with('@') ? "@" : "";
    text += value;
    std::string escaped;
    bool quotes = false;
    bool escapeHexDigit = false;
    constexpr char Hex[] = "0123456789abcdef";
    const auto appendHex = [&](unsigned char c) {
        escaped += "\\x";
        if (c >= 16) {
            escaped.push_back(Hex[c >> 4]);
        }
        escaped.push_back(Hex[c & 15]);
    };
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        quotes = quotes || c == ';' || c == ',' || c == '=';
        if (escapeHexDigit && IsHexDigit(c)) {
            appendHex(byte);
            continue;
        }
        escapeHexDigit = false;
        const auto* control =
            std::find_if(ControlEscapes.begin(), ControlEscapes.end(),
                         [c](const std::pair<char, char>& pair) { return pair.second == c; });
        if (c == '\0') {
            escaped += "\\0";
            escapeHexDigit = true;
        } else if (control != ControlEscapes.end()) {
            escaped.push_back('\\');
            escaped.push_back(control->first);
        } else if (c == '"' || c == '\\') {
            escaped.push_back('\\');
            escaped.push_back(c);
        } else if (byte <= 0x1F) {
            appendHex(byte);
            escapeHexDigit = true;
        } else {
            escaped.push_back(c);
        }
    }
    if (quotes || (!escaped.empty() && (escaped.front() == ' ' || escaped.back() == ' '))) {
        escaped = '"' + escaped + '"';
    }
    return escaped;
}

std::pair<std::string_view, std::string_view> SplitKey(std::string_view key) {
    const std::size_t slash = key.find('/');
    assert(slash != std::string_view::npos && key.find('/', slash + 1) == std::string_view::npos);
    return {key.substr(0, slash), key.substr(slash + 1)};
}

} // namespace

std::optional<TSettingsText> TSettingsText::Parse(std::string_view text) {
    if (text.find('\0') != std::string_view::npos || !IsUtf8(text)) {
        return std::nullopt;
    }
    TSettingsText settings;
    std::string section;
    for (std::size_t at = 0; at < text.size();) {
        const TScannedLine scanned = ScanLine(text, at);
        TLine line;
        line.Raw = text.substr(at, scanned.End - at);
        const std::string_view content = Trimmed(text.substr(at, scanned.TextEnd - at));
        if (content.starts_with('[')) {
            const std::size_t close = content.find(']');
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            section = SectionName(content.substr(1, close - 1));
            line.Head = true;
        } else if (scanned.Equals != std::string_view::npos) {
            const std::string key = UnescapedKey(Trimmed(text.substr(at, scanned.Equals - at)));
            if (!key.empty()) {
                line.Key = section.empty() ? key : section + "/" + key;
                // Blanks round the value are no part of it, but for an escaped one.
                std::size_t from = scanned.Equals + 1;
                std::size_t to = scanned.TextEnd;
                while (from < to && IsBlank(text[from])) {
                    ++from;
                }
                while (to > from && IsBlank(text[to - 1]) &&
                       !(to - 1 > from && text[to - 2] == '\\')) {
                    --to;
                }
                line.ValueAt = from - at;
                line.ValueEnd = to - at;
            }
        }
        line.Section = section;
        settings.Lines.push_back(std::move(line));
        at = scanned.End;
    }
    return settings;
}

std::optional<std::string> TSettingsText::Value(std::string_view key) const {
    const auto found = std::find_if(Lines.rbegin(), Lines.rend(),
                                    [key](const TLine& line) { return line.Key == key; });
    if (found == Lines.rend()) {
        return std::nullopt;
    }
    std::vector<std::string> texts = UnescapedTexts(
        std::string_view(found->Raw).substr(found->ValueAt, found->ValueEnd - found->ValueAt));
    if (texts.size() != 1) {
        return std::nullopt;
    }
    return TextOfVariant(std::move(texts.front()));
}

void TSettingsText::Set(std::string_view key, std::string_view value) {
    const auto [section, name] = SplitKey(key);
    const std::string escaped = EscapedValue(value);
    const auto own = std::find_if(Lines.rbegin(), Lines.rend(),
                                  [key](const TLine& line) { return line.Key == key; });
    if (own != Lines.rend()) {
        TLine& line = *own;
        line.Raw.replace(line.ValueAt, line.ValueEnd - line.ValueAt, escaped);
        line.ValueEnd = line.ValueAt + escaped.size();
        return;
    }
    TLine line;
    line.Section = section;
    line.Key = key;
    line.Raw = std::string(name) + "=";
    line.ValueAt = line.Raw.size();
    line.Raw += escaped;
    line.ValueEnd = line.Raw.size();
    line.Raw += "\n";
    // After the header of the section's last part and the keys before this
    // one in the order QSettings sorts them.
    // A copy: clang 14 takes no structured binding into a lambda.
    const auto head =
        std::find_if(Lines.rbegin(), Lines.rend(), [section = section](const TLine& line) {
            return line.Head && line.Section == section;
        });
    std::vector<TLine> added;
    auto place = Lines.end();
    if (head != Lines.rend()) {
        place = head.base();
        for (auto next = place; next != Lines.end() && !next->Head; ++next) {
            if (!next->Key.empty()) {
                if (next->Key.compare(key) > 0) {
                    break;
                }
                place = next + 1;
            }
        }
    } else {
        // A blank line between sections, as QSettings leaves one.
        if (!Lines.empty() && !IsBlankLine(Lines.back().Raw)) {
            added.push_back(TLine{"\n", Lines.back().Section, {}, 0, 0, false});
        }
        added.push_back(
            TLine{"[" + std::string(section) + "]\n", std::string(section), {}, 0, 0, true});
    }
    added.push_back(std::move(line));
    if (place != Lines.begin()) {
        EndLine(*(place - 1));
    }
    Lines.insert(place, std::make_move_iterator(added.begin()),
                 std::make_move_iterator(added.end()));
}

// Only the file's last line may lack its end; what follows it would be read
// as part of it. A quote left open is closed, which leaves its text as it
// was; a "\\" at the end takes a line end of its own.
void TSettingsText::EndLine(TLine& line) {
    for (TScannedLine scanned = ScanLine(line.Raw, 0); !scanned.Ended;
         scanned = ScanLine(line.Raw, 0)) {
        const bool closeQuote = scanned.InQuotes && !line.Raw.ends_with('\\');
        line.Raw.push_back(closeQuote ? '"' : '\n');
        if (closeQuote && !line.Key.empty()) {
            line.ValueEnd = line.Raw.size();
        }
    }
}

std::string TSettingsText::Text() const {
    std::string text;
    for (const TLine& line : Lines) {
        text += line.Raw;
    }
    return text;
}

bool SettingIsOn(std::string_view value) {
    std::string lower(value);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c | 0x20) : c; });
    return !(lower.empty() || lower == "0" || lower == "false");
}

std::string_view SettingOnOffText(bool on) {
    return on ? "true" : "false";
}

} // namespace tessivar
