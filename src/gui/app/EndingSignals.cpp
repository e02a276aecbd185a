// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/EndingSignals.h"

#include "core/files/FileDescriptor.h"
#include "core/session/EndingRequest.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace tessivar {
namespace {

// The handler may only write(2): the event loop reads what it wrote. Work
// that keeps the loop from running sees the signal noted.
int SignalWriteEnd = -1;

extern "C" void WakeTheLoop(int number) {
    NoteEndingSignal(number);
    const int saved = errno;
    const char byte = static_cast<char>(number);
    // A full pipe makes this fail at once instead of blocking. The result can be ignored then, as
    // the bytes already waiting will wake the loop.
    [[maybe_unused]] const ssize_t written = ::write(SignalWriteEnd, &byte, 1);
    // The interrupted code may be about to read errno, which write may have changed.
    errno = saved;
}

class TEndingSignals : public QObject {
public:
    TEndingSignals(QObject* owner, TFileDescriptor readEnd, TFileDescriptor writeEnd,
                   TBeforeEnding beforeEnding)
        : QObject(owner), ReadEnd(std::move(readEnd)), WriteEnd(std::move(writeEnd)),
          BeforeEnding(std::move(beforeEnding)),
          Arrived(ReadEnd.Get(), QSocketNotifier::Read, this) {
        connect(&Arrived, &QSocketNotifier::activated, this, &TEndingSignals::End);
        // The application object must exist by now, since this connects to its signal.
        connect(qApp, &QGuiApplication::commitDataRequest, this,
                [this](QSessionManager&) { Tell(BeforeEnding()); });
    }

    ~TEndingSignals() override {
        // The default actions return first, so that no handler writes to the pipe once its ends
        // are closed.
        for (const int number : EndingSignalNumbers) {
            std::signal(number, SIG_DFL);
        }
        SignalWriteEnd = -1;
    }

private:
    static bool Tell(const QString& text) {
        if (text.isEmpty()) {
            return false;
        }
        std::fprintf(stderr, "tessivar: %s\n", text.toLocal8Bit().constData());
        return true;
    }

    void End() {
        char numbers[16];
        // Empties the pipe, or the notifier would fire again for the same bytes. The non-blocking
        // read ends the loop by failing, and several signals waiting together make one ending.
        while (::read(ReadEnd.Get(), numbers, sizeof numbers) > 0) {
        }
        if (Ending) {
            return;
        }
        // Set before BeforeEnding runs, so that a signal handled by an event loop inside it cannot
        // start a second ending.
        Ending = true;
        const bool told = Tell(BeforeEnding());
        // Also the loops of open dialogs and message boxes: none asks.
        QCoreApplication::exit(told ? 1 : 0);
    }

    // Declared before Arrived, which is built from this descriptor and, being destroyed first, is
    // gone before the pipe closes.
    TFileDescriptor ReadEnd;
    TFileDescriptor WriteEnd;
    TBeforeEnding BeforeEnding;
    QSocketNotifier Arrived;
    bool Ending = false;
};

} // namespace

void EndOnSignals(QObject* owner, TBeforeEnding beforeEnding) {
    int ends[2];
    // Without a pipe no handler is installed, and the signals keep the actions they had.
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    TFileDescriptor readEnd(ends[0]);
    TFileDescriptor writeEnd(ends[1]);
    // Set before the handler is installed, for a signal may come at once.
    SignalWriteEnd = writeEnd.Get();
    new TEndingSignals(owner, std::move(readEnd), std::move(writeEnd), std::move(beforeEnding));
    CatchEndingSignals(WakeTheLoop);
}

} // namespace tessivar
