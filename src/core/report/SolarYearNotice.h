// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/arithmetic/KuaYear.h"
#include "core/common/Phrase.h"

#include <cstdint>
#include <optional>

namespace tessivar {

// The dialog's line may point to the menu; a printed one cannot.
enum class TNoticeReader { Dialog, Paper };

// The line under the house reading on the year its kua was counted from:
// counted from the Start of Spring, when that moved the year or when the birth
// fell on its day; not counted so, when it would have moved the year. None
// for every other date.
// On paper it gives the year and the kua by both counts instead.
std::optional<TPhrase> SolarYearNotice(const TKuaYear& year, std::uint16_t male,
                                       bool fromStartOfSpring,
                                       TNoticeReader reader = TNoticeReader::Dialog);

} // namespace tessivar
