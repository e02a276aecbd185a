// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

#include <cstdint>
#include <string_view>

namespace tessivar {

// Plain sum of the decimal digits of a text, up to its NUL or its end.
std::int16_t DigitSum(std::string_view text);

// A value above 9 is replaced, once only, by the sum of its digits.
std::int16_t ReduceOnce(std::int16_t value);

// Only a Male flag of exactly 1 takes the male rule. Never 5; 0 for a male
// whose year digits sum to 29.
std::int16_t KuaNumber(std::string_view year, std::uint16_t male);

// Constant text, empty for values without a trigram.
const char* TrigramName(std::int16_t kua);
// The same as a text to translate.
TSourceText TrigramSource(std::int16_t kua);

std::int16_t TalentNumber(std::string_view year, std::string_view month, std::string_view day);
std::int16_t LifeNumber(std::string_view year, std::string_view month, std::string_view day);

} // namespace tessivar
