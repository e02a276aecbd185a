// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace tessivar {

// What a name may hold of ASCII; beyond it, the letters, marks and digits of
// every script. The list text joins its parts with ", ", so a comma is never
// one of them.
inline constexpr std::string_view NameCharSet =
    " '-.0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view DigitCharSet = "0123456789";

// What is wrong with a name: for Character, the first character no name may
// hold.
struct TNameCheck {
    enum class TFault { None, Missing, Character };
    TFault Fault;
    char32_t Character = 0;
};

// Each rule reads its text up to the NUL or the end of the view; a name's
// bytes are Windows-1252 or UTF-8 (core/common/TextEncoding.h).
TNameCheck CheckName(std::string_view text);
bool ValidateName(std::string_view text);
bool ValidateDay(std::string_view text);
bool ValidateMonth(std::string_view text);
bool ValidateYear(std::string_view text);

// The name as it is stored: without the blanks around it.
std::string_view TrimmedName(std::string_view text);

// By the Gregorian calendar; month 1 to 12.
int DaysInMonth(int month, int year);

// The value of a text that holds only digits (an empty one reads as 0), or -1
// for any other text and any value above `highest`.
int FieldNumber(std::string_view text, int highest);

// Whether the day exists in that month of that year; each text has passed its
// own rule.
bool ValidateDate(std::string_view day, std::string_view month, std::string_view year);

} // namespace tessivar
