// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tessivar {

// The characters of stored bytes (Windows-1252 or UTF-8) with their capitals
// small: É becomes é, Ł ł, Ж ж; the Latin, Greek and Cyrillic alphabets.
std::u32string SmallLettersText(std::string_view bytes);

// The same as one types it without caring for case or accents: a Latin letter
// becomes its small unaccented form (É and é become e, Ł l, Ø o), and one that
// stands for two becomes both (ß ss, Æ ae, Œ oe, Þ th). Every other character
// stays as it is, small.
std::u32string FoldedText(std::string_view bytes);

} // namespace tessivar
