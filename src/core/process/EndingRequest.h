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

// The first ending signal that came, 0 while none has. Long work that does
// not return to an event loop (a PDF of many profiles) polls it and stops.
int EndingSignalNoted() noexcept;

// Hands the ending signals to `handler`, which may only do what is safe in a
// signal handler; system calls they break into are restarted.
void CatchEndingSignals(void (*handler)(int));

// For a process without an event loop (the export on the command line): the
// ending signals are only noted, for the work to stop by itself and clean up.
void NoteEndingSignals();

// Ends the process by the noted signal, as the signal would have ended it
// without a handler; returns when none was noted.
void EndByNotedSignal();

} // namespace tessivar
