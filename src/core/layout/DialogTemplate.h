// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

#include <cstdint>
#include <span>

namespace tessivar {

enum class TControlKind : std::uint8_t {
    Edit,          // single line
    MultiLineEdit, // word-wrapped, vertical scroll bar
    PushButton,
    DefaultPushButton,
    RadioButton,
    GroupBox,
    StaticText,
    CentredText,
    Icon,
    CheckList, // a list whose items carry tick boxes
    Table,     // rows and columns with headers
    ComboBox,  // one choice from a list that drops down
};

// What a dialog template holds: its controls in template order, which is also
// the tab and drawing order. Positions and sizes are in dialog units. What a
// screen reader says of a control stands beside its caption: the name where
// the caption does not tell it, a description, and for a label the id of the
// control it names. Every text is the English one, which the UI shows in the
// reader's words; an empty one is none.
struct TControlTemplate {
    int Id;
    TControlKind Kind;
    TSourceText Text;
    int X, Y, Width, Height;
    bool TabStop;
    TSourceText AccessibleName = {};
    TSourceText AccessibleDescription = {};
    int LabelFor = 0;
};

struct TDialogTemplate {
    const char* Name;
    TSourceText Caption;
    int X, Y, Width, Height;
    std::span<const TControlTemplate> Controls;

    const TControlTemplate& Control(int id) const;
};

inline constexpr int PixelsPerDialogUnit = 2;
inline constexpr int OkId = 1;
inline constexpr int CancelId = 2;
inline constexpr int NoId = -1;

} // namespace tessivar
