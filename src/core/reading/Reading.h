// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/ProfileRecord.h"
#include "core/readings/DirectionChart.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

enum class TReadingKind { House, Numerology };

// A button of a reading: its caption and place in pixels of the dialog's
// client area, what a screen reader adds to it, and the text a click shows
// (CR LF line breaks).
struct TReadingButton {
    std::string Caption;
    std::string Text;
    int X, Y, Width, Height;
    std::string_view Description;
    // The house reading's sector kind of the button's cell; 0 elsewhere.
    TSectorKind Kind = 0;
};

// A compass point painted beside the chart; West and East stand a fixed
// distance above the middle of the dialog's client area.
struct TCompassLabel {
    std::string_view Text;
    int X;
    int Y;
    bool AboveMiddle;
};

// One reading of one profile, composed once: the dialog shows it, the pages
// print it. Texts are Windows-1252 bytes, as the record holds them.
struct TReading {
    TReadingKind Kind = TReadingKind::House;
    std::string Name{};
    std::string ListText{};
    // The house reading's kua and trigram; empty for numerology.
    std::string KuaLine{};
    // One more line under the heading, shown only when set; on paper the
    // paper's form of it, which names no window control.
    std::string Notice{};
    std::string PaperNotice{};
    std::string_view Instruction{};
    // In the dialog's keyboard order, `Columns` of them to a row on screen.
    std::vector<TReadingButton> Buttons{};
    int Columns = 1;
    // The buttons whose texts a printed reading gives, in the order it gives
    // them; the house reading's answer, the centre's text, first.
    std::vector<std::size_t> PageOrder{};
};

// With `fromStartOfSpring`, the kua is the solar year's and the notice says
// which year was counted; without, the notice says what the solar year would
// give, where that differs.
TReading ComposeHouseReading(const TProfileRecord& record, bool fromStartOfSpring = false);
TReading ComposeNumerologyReading(const TProfileRecord& record);
// Both, in the order a printed profile gives them.
std::vector<TReading> ComposeReadings(const TProfileRecord& record, bool fromStartOfSpring = false);

// The compass points of the house reading's chart.
std::span<const TCompassLabel> CompassLabels();

} // namespace tessivar
