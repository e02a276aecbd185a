// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <csignal>

namespace tessivar {

// The signals that end the program: a kill, an interrupt, a closed terminal
// or a logout.
inline constexpr std::array EndingSignalNumbers{SIGTERM, SIGINT, SIGHUP};

// Notes that an ending signal came; the first one is kept. Safe in a handler.
void NoteEndingSignal(int number) noexcept;

// The first ending signal that came, 0 while none has. Long work that keeps
// the event loop waiting (a PDF of many profiles, a print) polls it and stops.
int EndingSignalNoted() noexcept;

// Hands the ending signals to `handler`, which may only do what is safe in a
// signal handler; system calls they break into are restarted.
void CatchEndingSignals(void (*handler)(int));

// For a process that has nothing to save (the export on the command line): an
// ending signal removes the temporary files of unfinished writes, then ends
// the process as it would have without a handler, even in a blocked write.
void EndAtOnceOnSignals();

} // namespace tessivar
