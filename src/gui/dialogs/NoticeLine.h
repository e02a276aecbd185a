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

// "Saved to <file>" on a line of its own under them, added the first time as
// the notice is; a screen reader hears it each time. An empty file name shows
// nothing.
void ShowSavedLine(QDialog& dialog, const QString& file);
// Its words: "Saved to <file>".
QString SavedToText(const QString& file);

} // namespace tessivar
