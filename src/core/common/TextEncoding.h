// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tessivar {

// A record's texts are Windows-1252 bytes, as the original program wrote them,
// or UTF-8 for a name that Windows-1252 cannot hold. Which of the two a text is
// follows from its bytes alone: valid UTF-8 with at least one multi-byte
// sequence reads as UTF-8, everything else as Windows-1252. Names written in
// Windows-1252 almost never pass for UTF-8 (README, "Names in any script").
bool ReadsAsUtf8(std::string_view bytes);

// Whether the bytes are UTF-8 throughout: no overlong form, no surrogate,
// nothing above U+10FFFF.
bool IsUtf8(std::string_view bytes);

// Appends a character as UTF-8.
void AppendUtf8(std::string& bytes, char32_t c);

// The characters of stored bytes, by that rule. Each of the 256 bytes stands
// for a character in Windows-1252: the five that Windows leaves undefined keep
// their C1 control codes.
std::u32string DecodedText(std::string_view bytes);

// The same characters in UTF-8, for texts composed around a name.
std::string Utf8Text(std::string_view bytes);

// The bytes that store a text: Windows-1252 where it has a byte for every
// character and those bytes do not read back as UTF-8, else UTF-8.
std::string StoredText(std::u32string_view text);

} // namespace tessivar
