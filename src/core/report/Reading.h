// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/arithmetic/DirectionChart.h"
#include "core/arithmetic/KuaYear.h"
#include "core/common/Phrase.h"
#include "core/profile/ProfileRecord.h"
#include "core/report/Placement.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

enum class TReadingKind { House, Numerology };

// A button of a reading: its caption, what a screen reader adds to it, and
// the text a click shows (CR LF line breaks).
struct TReadingButton {
    TPhrase Caption;
    TPhrase Text;
    TSourceText Description;
    // The house reading's sector kind of the button's cell; 0 elsewhere.
    TSectorKind Kind = 0;
    // Lines after the text, in the reader's words, an empty line before them;
    // an empty literal is an empty line.
    std::vector<TPhrase> AddedLines{};
};

// One reading of one profile, composed once: the dialog shows it, the pages
// print it. Texts are what to say, in the reader's words at the UI; the name
// is the record's bytes. Where the buttons stand is the dialog's (ReadingLayout).
struct TReading {
    TReadingKind Kind = TReadingKind::House;
    std::string Name{};
    TPhrase ListText{};
    // The house reading's kua and trigram; none for numerology.
    std::optional<TPhrase> KuaLine{};
    // One more line under the heading, shown only when set; on paper the
    // paper's form of it, which names no window control.
    std::optional<TPhrase> Notice{};
    std::optional<TPhrase> PaperNotice{};
    TSourceText Instruction{};
    // In the dialog's keyboard order.
    std::vector<TReadingButton> Buttons{};
    // The buttons whose texts a printed reading gives, in the order it gives
    // them; the house reading's answer, the centre's text, first.
    std::vector<std::size_t> PageOrder{};
    // The house reading's kua group and element, and what goes where; neither
    // for a kua without a chart. The centre's added lines give them too.
    std::optional<TPhrase> GroupLine{};
    std::vector<TPlacementLine> Placement{};
};

// With `fromStartOfSpring`, the kua is the solar year's and the notice says
// which year was counted; without, the notice says what the solar year would
// give, where that differs.
TReading ComposeHouseReading(const TProfileRecord& record, bool fromStartOfSpring = false);
// The year the house reading counts the kua from, and that kua.
struct THouseKua {
    TKuaYear Year;
    std::int16_t Kua = 0;
};
THouseKua HouseKuaOf(const TProfileRecord& record, bool fromStartOfSpring);
TReading ComposeNumerologyReading(const TProfileRecord& record);
// Both, in the order a printed profile gives them.
std::vector<TReading> ComposeReadings(const TProfileRecord& record, bool fromStartOfSpring = false);

} // namespace tessivar
