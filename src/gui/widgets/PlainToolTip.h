// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tessivar {

// A tool tip's text that Qt shows as written. Qt has no text format for tool
// tips and takes one that looks like markup for rich text; a name from a file
// may hold "<b>" or "<!--" as well as any other letters.
QString PlainToolTip(const QString& text);

} // namespace tessivar
