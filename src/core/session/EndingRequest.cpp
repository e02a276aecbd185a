// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/session/EndingRequest.h"

#include "core/files/CreatedFile.h"

#include <atomic>
#include <signal.h>

namespace tessivar {
namespace {

// Any thread may take the signal; a lock-free atomic is safe in a handler.
std::atomic<int> NotedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void RemoveTemporaryFilesAndEnd(int number) {
    RemoveCreatedFilesNow();
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(number, &byDefault, nullptr);
    // Taken once the handler returns, when the signal is no longer blocked.
    ::raise(number);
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

void EndAtOnceOnSignals() {
    CatchEndingSignals(RemoveTemporaryFilesAndEnd);
}

} // namespace tessivar
