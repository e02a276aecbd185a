// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QPlainTextEdit;

namespace tessivar {

// Lets the user type or paste at most `limit` characters into the box, as an
// edit control's text limit does: whatever a keystroke or a paste adds beyond
// it is taken out again from the end of what it added, inside the same undo
// step, so one Ctrl+Z takes back the paste and its cut together. While
// `exempt` answers true (the program putting in a text of its own), nothing
// is cut.
void LimitTyping(QPlainTextEdit& box, int limit, std::function<bool()> exempt = {});

} // namespace tessivar
