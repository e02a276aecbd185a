// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// Whether a character is a letter, a combining mark or a decimal digit of any
// script.
bool IsLetterMarkOrDigit(char32_t c);

// The character's capital where Unicode gives it one of a single character
// ("ß" has none), else the character itself.
char32_t CapitalOf(char32_t c);

} // namespace tessivar
