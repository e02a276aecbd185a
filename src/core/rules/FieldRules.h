// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace tessivar {

inline constexpr std::string_view NameCharSet =
    " .0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
inline constexpr std::string_view DigitCharSet = "0123456789";

// Each rule reads its text up to the NUL or the end of the view.
bool ValidateName(std::string_view text);
bool ValidateDay(std::string_view text);
bool ValidateMonth(std::string_view text);
bool ValidateYear(std::string_view text);

} // namespace tessivar
