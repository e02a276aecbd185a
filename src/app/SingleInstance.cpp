// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SingleInstance.h"

#include "app/MainWindow.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileFileLock.h"
#include "ui/DataErrorBox.h"

#include <QApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <string>
#include <utility>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// A holder that takes longer is taken to be stuck.
constexpr std::chrono::milliseconds HolderAnswerWait{1000};
// A holder may end just as a later start asks it; then the lock is tried again.
constexpr int LockAttempts = 3;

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

void BringMainWindowForward() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<TMainWindow*>(widget)) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            window->activateWindow();
        }
    }
}

// Holds the lock for the application's lifetime and answers later starts.
class TLockHolder : public QObject {
public:
    TLockHolder(TProfileFileLock lock, QObject* parent)
        : QObject(parent), Lock(std::move(lock)),
          LaterStarts(Lock.Descriptor(), QSocketNotifier::Read, this) {
        connect(&LaterStarts, &QSocketNotifier::activated, this, [this] {
            while (Lock.AnswerLaterStart()) {
                BringMainWindowForward();
            }
        });
    }

private:
    TProfileFileLock Lock;
    QSocketNotifier LaterStarts;
};

} // namespace

std::optional<int> KeepProfileFileToThisProcess(const fs::path& folder) {
    const fs::path file = ProfileFileIn(folder);
    for (int attempt = 0; attempt < LockAttempts; ++attempt) {
        TProfileFileLock lock(file);
        if (lock.State() == TProfileFileLock::TState::Unavailable) {
            // A lock that cannot be made must not keep the program from starting.
            std::fprintf(stderr, "%s\n", lock.Failure().c_str());
            return std::nullopt;
        }
        if (lock.State() == TProfileFileLock::TState::Held) {
            new TLockHolder(std::move(lock), QApplication::instance());
            return std::nullopt;
        }
        const THolderAnswer answer = AskHolderToComeForward(file, HolderAnswerWait);
        if (answer == THolderAnswer::CameForward) {
            std::fprintf(stderr, "%s\n", AlreadyOpenText(folder).c_str());
            return 0;
        }
        if (answer == THolderAnswer::Silent) {
            break;
        }
    }
    ShowDataError(nullptr, QFile::decodeName(AlreadyOpenText(folder).c_str()));
    return 1;
}

} // namespace tessivar
