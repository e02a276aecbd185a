// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/FieldRules.h"

#include "core/common/TextEncoding.h"
#include "core/rules/UnicodeLetters.h"

#include <array>

namespace tessivar {
namespace {

// Checks the text fields of a profile: the name character by character, the date parts as bounded
// numbers and then as a day that exists. Each check first cuts its text at the NUL, so fixed-size
// record fields and plain strings are read alike. Numbers all pass through FieldNumber, whose -1
// for unreadable text falls below any lowest value the rules ask for.
constexpr char Blank = ' ';

using TByteSet = std::array<bool, 256>;

// A table rather than a search of the set: every stored date is read at each
// new profile.
constexpr TByteSet SetOf(std::string_view bytes) {
    TByteSet set{};
    for (char c : bytes) {
        // The cast matters where char is signed: a byte above 0x7F would otherwise give a negative
        // index.
        set[static_cast<unsigned char>(c)] = true;
    }
    return set;
}

constexpr TByteSet DigitBytes = SetOf(DigitCharSet);

constexpr TByteSet NameAsciiBytes = SetOf(NameCharSet);

bool IsNameCharacter(char32_t c) {
    // The bound keeps the index inside the table, and ASCII is judged by NameCharSet alone.
    return c < 0x80 ? NameAsciiBytes[c] : IsLetterMarkOrDigit(c);
}

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

bool ValidateNumber(std::string_view text, int lowest, int highest) {
    return FieldNumber(UpToNul(text), highest) >= lowest;
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

} // namespace

TNameCheck CheckName(std::string_view text) {
    text = UpToNul(text);
    for (char32_t c : DecodedText(text)) {
        if (!IsNameCharacter(c)) {
            return {TNameCheck::TFault::Character, c};
        }
    }
    // Blanks pass the character check, so a name of blanks only gets this far and counts as
    // missing.
    if (TrimmedName(text).empty()) {
        return {TNameCheck::TFault::Missing};
    }
    return {TNameCheck::TFault::None};
}

bool ValidateName(std::string_view text) {
    return CheckName(text).Fault == TNameCheck::TFault::None;
}

bool ValidateDay(std::string_view text) {
    return ValidateNumber(text, 1, 31);
}
bool ValidateMonth(std::string_view text) {
    return ValidateNumber(text, 1, 12);
}
bool ValidateYear(std::string_view text) {
    return ValidateNumber(text, 1000, 9999);
}

std::string_view TrimmedName(std::string_view text) {
    const std::size_t first = text.find_first_not_of(Blank);
    if (first == std::string_view::npos) {
        return text.substr(0, 0);
    }
    // For " Ann " the first letter is at 1 and the last at 3, which gives a length of 3.
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

int DaysInMonth(int month, int year) {
    constexpr std::array<int, 12> Days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Month 0 or 13 would index outside the table, so callers check the month first.
    return month == 2 && IsLeapYear(year) ? 29 : Days[static_cast<std::size_t>(month - 1)];
}

int FieldNumber(std::string_view text, int highest) {
    // Stops at the first digit too many, so a long text cannot overflow.
    int value = 0;
    for (char c : text) {
        if (!DigitBytes[static_cast<unsigned char>(c)]) {
            return -1;
        }
        value = value * 10 + (c - '0');
        // Checked after each digit: with a highest of 31, "32" goes from 3 to 32 and is refused.
        // With 9999 the value never exceeds 99999.
        if (value > highest) {
            return -1;
        }
    }
    return value;
}

bool ValidateDate(std::string_view day, std::string_view month, std::string_view year) {
    constexpr int Highest = 9999;
    const int monthNumber = FieldNumber(UpToNul(month), Highest);
    if (monthNumber < 1 || monthNumber > 12) {
        return false;
    }
    // 29 February 1900 fails, as 1900 divides by 100 but not by 400 and so has 28 days; in 2000 it
    // passes.
    return FieldNumber(UpToNul(day), Highest) <=
           DaysInMonth(monthNumber, FieldNumber(UpToNul(year), Highest));
}

} // namespace tessivar
