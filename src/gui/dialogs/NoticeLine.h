// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QDialog;

namespace tessivar {

// A line under every control of a report dialog, which grows to hold it. It
// takes no focus, so the keyboard order stays; a screen reader speaks it after
// each reading. An empty notice adds nothing.
void AddNoticeLine(QDialog& dialog, const QString& notice);

} // namespace tessivar
