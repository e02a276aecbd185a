// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// The text of a settings file in the INI form that Qt's QSettings reads and
// writes on Unix, so that the file an earlier version wrote through QSettings
// reads as it did: "[Section]" lines, "Key=value" lines, ";" comments, keys
// named "Section/Key". Only the line of a key that is set is rewritten; every
// other line (keys of other versions, comments, lines of no meaning) is kept
// byte for byte.
class TSettingsText {
public:
    // None for what is no settings text: a NUL byte, bytes that are not
    // UTF-8, a section's name never closed.
    static std::optional<TSettingsText> Parse(std::string_view text);

    // The value of `key` as a text, its quotes and escapes undone; none where
    // the key is absent or holds no single text (a list, a rectangle, an
    // invalid value), which QSettings reads as off and empty.
    std::optional<std::string> Value(std::string_view key) const;

    // Gives `key` the text `value`: in the key's own line where it has one,
    // else in its section where QSettings would put it, else in a new section
    // at the end. `key` is "Section/Key", each of letters and digits.
    void Set(std::string_view key, std::string_view value);

    std::string Text() const;

private:
    struct TLine {
        std::string Raw;                       // as in the file, with its line end
        std::string Section;                   // of the section it stands in; "" before any
        std::string Key;                       // the full key of a "Key=value" line, else empty
        std::size_t ValueAt = 0, ValueEnd = 0; // the value's bytes in Raw
        bool Head = false;                     // a "[Section]" line
    };
    static void EndLine(TLine& line);
    std::vector<TLine> Lines;
};

// How QSettings reads a text as on or off: off only for "", "0" and "false"
// in any case.
bool SettingIsOn(std::string_view value);

// As QSettings writes a bool.
std::string_view SettingOnOffText(bool on);

} // namespace tessivar
