// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/process/EndingRequest.h"

#include <atomic>
#include <cstdlib>
#include <signal.h>

namespace tessivar {
namespace {

// Any thread may take the signal; a lock-free atomic is safe in a handler.
std::atomic<int> NotedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void NoteOnly(int number) {
    NoteEndingSignal(number);
}

} // namespace

void NoteEndingSignal(int number) noexcept {
    int none = 0;
    NotedSignal.compare_exchange_strong(none, number);
}

int EndingSignalNoted() noexcept {
    return NotedSignal.load();
}

void CatchEndingSignals(void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    for (const int number : EndingSignalNumbers) {
        ::sigaction(number, &action, nullptr);
    }
}

void NoteEndingSignals() {
    CatchEndingSignals(NoteOnly);
}

void EndByNotedSignal() {
    const int number = EndingSignalNoted();
    if (number == 0) {
        return;
    }
    std::signal(number, SIG_DFL);
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, number);
    ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
    ::raise(number);
    // Not reached: the default action of every ending signal ends the process.
    std::_Exit(128 + number);
}

} // namespace tessivar
