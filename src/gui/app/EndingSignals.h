// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace tessivar {

// What must be done before the program ends without asking; returns what the
// user must be told of it (empty when nothing was lost or kept).
using TBeforeEnding = std::function<QString()>;

// SIGTERM, SIGINT and SIGHUP (a logout, a kill, a closed terminal) end the
// program from its event loop instead of at once: `beforeEnding` runs, what it
// tells goes to standard error, and every event loop is left, with no
// question asked; the exit status is 1 when it told something, else 0. The
// session manager's request to save is answered by `beforeEnding` too,
// without ending. Lives as long as `owner`.
void EndOnSignals(QObject* owner, TBeforeEnding beforeEnding);

} // namespace tessivar
