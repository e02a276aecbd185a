// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SingleInstance.h"

#include "app/ActivationToken.h"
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
#include <optional>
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

// What a later start sends along: on Wayland the token that lets this
// process's window take the focus from the later start's.
std::string ComeForwardNote() {
    return ActivationTokenForAnotherWindow();
}

// Qt's Wayland window reads the token from the environment when it asks to
// be activated. Without one a Wayland window cannot take the focus, and at
// least asks for attention.
void ApplyComeForwardNote(const std::string& note, QWidget& window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    if (note.empty()) {
        QApplication::alert(&window);
    } else {
        qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(note));
    }
}

void BringMainWindowForward(const std::string& note) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<TMainWindow*>(widget)) {
            window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
            window->show();
            window->raise();
            ApplyComeForwardNote(note, *window);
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
            while (const std::optional<std::string> note = Lock.AnswerLaterStart()) {
                BringMainWindowForward(*note);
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
        const THolderAnswer answer =
            AskHolderToComeForward(file, HolderAnswerWait, ComeForwardNote());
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
