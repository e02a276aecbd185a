// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/SingleInstance.h"

#include "core/files/ProfileFileLock.h"
#include "core/profile/ProfileFile.h"
#include "gui/app/ActivationToken.h"
#include "gui/app/ComeForward.h"
#include "gui/kit/DataErrorBox.h"
#include "gui/kit/FileErrorText.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// A holder that takes longer is taken to be stuck.
constexpr std::chrono::milliseconds HolderAnswerWait{1000};
// A holder may end just as a later start asks it, or not listen yet just after
// it took the lock; then the lock is tried again a little later.
constexpr int LockAttempts = 3;
constexpr std::chrono::milliseconds LockRetryWait{50};
// Connections taken per turn of the event loop, so that a flood of them
// cannot keep the window from its own events.
constexpr std::size_t LaterStartsPerTurn = 32;
// Later starts of this user whose request is still on its way; more are
// closed unanswered.
constexpr int WaitingLaterStartsLimit = 8;
// A later start's request comes at once; one that does not is dropped.
constexpr std::chrono::milliseconds RequestWait{1000};

fs::path FolderShown(const fs::path& folder) {
    if (folder.empty()) {
        return fs::current_path();
    }
    const fs::path absolute = fs::absolute(folder).lexically_normal();
    return absolute.has_filename() ? absolute : absolute.parent_path();
}

std::string AlreadyOpenText(const fs::path& folder) {
    return std::string(ProfileFileName) + " in " + FolderShown(folder).string() +
           " is already open in another window.";
}

// One later start of this user, until its request is read and answered.
class TLaterStart : public QObject {
public:
    TLaterStart(TFileDescriptor connection, TComeForward& comeForward, QObject* parent)
        : QObject(parent), Connection(std::move(connection)), Forward(comeForward),
          Readable(Connection.Get(), QSocketNotifier::Read, this) {
        connect(&Readable, &QSocketNotifier::activated, this, &TLaterStart::Read);
        QTimer::singleShot(RequestWait, this, [this] { Finish(); });
        Read();
    }

private:
    void Read() {
        switch (ReadComeForwardRequest(Connection.Get(), Received)) {
        case TRequestReading::Incomplete:
            return;
        case TRequestReading::Complete:
            AnswerComeForward(Connection.Get());
            Forward.Request(ActivationTokenOf(Received));
            break;
        case TRequestReading::Refused:
            break;
        }
        Finish();
    }

    void Finish() {
        Readable.setEnabled(false);
        deleteLater();
    }

    TFileDescriptor Connection;
    TComeForward& Forward;
    std::string Received;
    QSocketNotifier Readable;
};

// Holds the lock for the application's lifetime and answers later starts.
class TLockHolder : public QObject {
public:
    TLockHolder(TProfileFileLock lock, QObject* parent)
        : QObject(parent), Lock(std::move(lock)), Forward(this) {
        if (Lock.Descriptor() < 0) {
            return;
        }
        auto* laterStarts = new QSocketNotifier(Lock.Descriptor(), QSocketNotifier::Read, this);
        connect(laterStarts, &QSocketNotifier::activated, this, &TLockHolder::TakeLaterStarts);
    }

private:
    void TakeLaterStarts() {
        for (TFileDescriptor& later : Lock.TakeLaterStarts(LaterStartsPerTurn)) {
            if (findChildren<TLaterStart*>(Qt::FindDirectChildrenOnly).size() <
                WaitingLaterStartsLimit) {
                new TLaterStart(std::move(later), Forward, this);
            }
        }
    }

    TProfileFileLock Lock;
    TComeForward Forward;
};

} // namespace

std::optional<int> KeepProfileFileToThisProcess(const fs::path& folder) {
    const fs::path file = ProfileFileIn(folder);
    for (int attempt = 0; attempt < LockAttempts; ++attempt) {
        TProfileFileLock lock(file);
        if (lock.State() == TProfileFileLock::TState::Unavailable) {
            // A lock that cannot be made must not keep the program from starting.
            std::fprintf(stderr, "%s\n", qPrintable(FileErrorText(lock.Failure())));
            return std::nullopt;
        }
        if (lock.State() == TProfileFileLock::TState::Held) {
            new TLockHolder(std::move(lock), QApplication::instance());
            return std::nullopt;
        }
        const THolderAnswer answer =
            AskHolderToComeForward(file, HolderAnswerWait, ActivationTokenForAnotherWindow());
        if (answer == THolderAnswer::CameForward) {
            std::fprintf(stderr, "%s\n", AlreadyOpenText(folder).c_str());
            return 0;
        }
        // Gone: the holder may have ended meanwhile, or live where its socket
        // cannot be reached (another network namespace).
        if (answer != THolderAnswer::Gone) {
            break;
        }
        std::this_thread::sleep_for(LockRetryWait);
    }
    ShowDataError(nullptr, QFile::decodeName(AlreadyOpenText(folder).c_str()));
    return 1;
}

} // namespace tessivar
