// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/dialogs/ReportDialog.h"

namespace tessivar {

// "Your Numerology Reading": the Talent and Life Numbers on two buttons; a
// click explains the number. It shows and changes nothing else.
class TNumerologyDialog : public TReportDialog {
    Q_OBJECT

public:
    TNumerologyDialog(QWidget& parent, const QWidget& ownerClientArea, TReading reading);
};

} // namespace tessivar
