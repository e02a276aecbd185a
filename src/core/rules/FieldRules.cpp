// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/FieldRules.h"

namespace tessivar {
namespace {

std::string_view UpToNul(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

bool OnlyFrom(std::string_view text, std::string_view allowed) {
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

bool ValidateNumber(std::string_view text, int lowest, int highest) {
    text = UpToNul(text);
    if (!OnlyFrom(text, DigitCharSet)) {
        return false;
    }
    // An empty text reads as 0; stop early so a long text cannot overflow.
    int value = 0;
    for (char c : text) {
        value = value * 10 + (c - '0');
        if (value > highest) {
            return false;
        }
    }
    return value >= lowest;
}

} // namespace

bool ValidateName(std::string_view text) {
    text = UpToNul(text);
    return !text.empty() && OnlyFrom(text, NameCharSet);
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

} // namespace tessivar
