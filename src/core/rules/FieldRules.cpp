// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/FieldRules.h"

#include <array>

namespace tessivar {
namespace {

constexpr char Blank = ' ';

struct TByteRange {
    unsigned char First, Last;
};

// The letters of Windows-1252 above 0x7F: S, O-E and Z with caron or
// ligature, Y with diaeresis, and A grave to y diaeresis less the multiplication
// and division signs.
constexpr std::array LetterRanges = {
    TByteRange{0x8A, 0x8A}, TByteRange{0x8C, 0x8C}, TByteRange{0x8E, 0x8E},
    TByteRange{0x9A, 0x9A}, TByteRange{0x9C, 0x9C}, TByteRange{0x9E, 0x9F},
    TByteRange{0xC0, 0xD6}, TByteRange{0xD8, 0xF6}, TByteRange{0xF8, 0xFF},
};

// Small letter to capital, where Windows-1252 has both: 0xE0 to 0xFE (less
// the division sign) lie 0x20 above theirs, the others are listed. A table,
// as every stored name is compared with each new one.
struct TLetterPair {
    unsigned char Small, Capital;
};
constexpr std::array OtherPairs = {
    TLetterPair{0x9A, 0x8A},
    TLetterPair{0x9C, 0x8C},
    TLetterPair{0x9E, 0x8E},
    TLetterPair{0xFF, 0x9F},
};

constexpr std::array<unsigned char, 256> Capitals = [] {
    std::array<unsigned char, 256> capitals{};
    for (std::size_t byte = 0; byte < capitals.size(); ++byte) {
        const bool shifted =
            (byte >= 'a' && byte <= 'z') || (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7);
        capitals[byte] = static_cast<unsigned char>(shifted ? byte - 0x20 : byte);
    }
    for (const TLetterPair& pair : OtherPairs) {
        capitals[pair.Small] = pair.Capital;
    }
    return capitals;
}();

using TByteSet = std::array<bool, 256>;

// A table rather than a search of the set: every stored date is read at each
// new profile.
constexpr TByteSet SetOf(std::string_view bytes) {
    TByteSet set{};
    for (char c : bytes) {
        set[static_cast<unsigned char>(c)] = true;
    }
    return set;
}

constexpr TByteSet DigitBytes = SetOf(DigitCharSet);

constexpr TByteSet NameBytes = [] {
    TByteSet allowed = SetOf(NameCharSet);
    for (const TByteRange& range : LetterRanges) {
        for (int byte = range.First; byte <= range.Last; ++byte) {
            allowed[static_cast<std::size_t>(byte)] = true;
        }
    }
    return allowed;
}();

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
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!NameBytes[static_cast<unsigned char>(text[i])]) {
            return {TNameCheck::TFault::Character, i};
        }
    }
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
    return text.substr(first, text.find_last_not_of(Blank) - first + 1);
}

unsigned char NameLetterUpper(unsigned char byte) {
    return Capitals[byte];
}

int DaysInMonth(int month, int year) {
    constexpr std::array<int, 12> Days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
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
    return FieldNumber(UpToNul(day), Highest) <=
           DaysInMonth(monthNumber, FieldNumber(UpToNul(year), Highest));
}

} // namespace tessivar
