// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/instance/SingleInstance.h"

#include "core/ProgramFacts.h"
#include "core/files/FileLinks.h"
#include "core/instance/ProfileFileLock.h"
#include "core/profile/ProfileFile.h"
#include "gui/instance/ActivationToken.h"
#include "gui/instance/ComeForward.h"
#include "gui/text/FileErrorText.h"
#include "gui/text/Translated.h"
#include "gui/widgets/DataErrorBox.h"
#include "gui/widgets/ModalResult.h"
#include "gui/widgets/PlainMessageBox.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <optional>
#include <string>
#include <system_error>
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
// Later starts of this user whose request is still on its way; for one more,
// the one that has waited longest gives way.
constexpr std::size_t WaitingLaterStartsLimit = 8;
// A later start's request comes at once; one that does not is dropped.
constexpr std::chrono::milliseconds RequestWait{1000};

// In full; as given where the current folder has been deleted, so that a
// relative one cannot be made whole.
fs::path FolderShown(const fs::path& folder) {
    const fs::path given = folder.empty() ? fs::path(".") : folder;
    std::error_code noCurrentFolder;
    const fs::path absolute = fs::absolute(given, noCurrentFolder).lexically_normal();
    if (noCurrentFolder) {
        return given;
    }
    return absolute.has_filename() ? absolute : absolute.parent_path();
}

std::string AlreadyOpenText(const fs::path& folder) {
    //: %1 is the profile file's name, %2 its folder
    return TranslatedBytes(TPhrase::Of(
        TESSIVAR_TEXT("SingleInstance", "%1 in %2 is already open in another window."),
        {TPhrase::Verbatim(ProfileFileName), TPhrase::Verbatim(FolderShown(folder).string())}));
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

    bool Finished() const { return Done; }

    // A real later start sends its whole request at once: one that has not by
    // now gives its place to the next.
    void GiveWay() {
        Read();
        if (!Done) {
            Finish();
        }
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
        if (!Done) {
            Done = true;
            Readable.setEnabled(false);
            deleteLater();
        }
    }

    TFileDescriptor Connection;
    TComeForward& Forward;
    std::string Received;
    QSocketNotifier Readable;
    bool Done = false;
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
            std::erase_if(Waiting, [](const QPointer<TLaterStart>& waiting) {
                return waiting.isNull() || waiting->Finished();
            });
            if (Waiting.size() >= WaitingLaterStartsLimit) {
                Waiting.front()->GiveWay();
                Waiting.pop_front();
            }
            auto* laterStart = new TLaterStart(std::move(later), Forward, this);
            if (!laterStart->Finished()) {
                Waiting.push_back(laterStart);
            }
        }
    }

    TProfileFileLock Lock;
    TComeForward Forward;
    // Oldest first.
    std::deque<QPointer<TLaterStart>> Waiting;
};

// The shared runtime folder was someone else's: said at every start that
// meets it, since it stays until that user or root removes it.
void TellRuntimeFolderPassedOver(const TRuntimeFolder& runtime) {
    //: %1 is the shared folder's full path, %2 why it is refused, %3 the folder used instead
    const QString text =
        QCoreApplication::translate("SingleInstance",
                                    "%1 is not a folder of this user's alone (%2), so the lock "
                                    "that keeps one window per file is kept in %3 instead.")
            .arg(FullPathText(runtime.PassedOver.Path), FileProblemText(runtime.PassedOver.Code),
                 FullPathText(runtime.Path));
    std::fprintf(stderr, "%s\n", qPrintable(text));
    TPlainMessageBox box(QMessageBox::Information, QString::fromLatin1(ProgramName), text,
                         QMessageBox::Ok);
    ExecModal(box);
}

// Said at every start on such a file system: nothing there keeps a second
// writer out but this user's own lock.
void TellOthersUnseen(const TFileError& unseen) {
    //: %1 is the profile file's full path, %2 the system's reason
    const QString text =
        QCoreApplication::translate(
            "SingleInstance",
            "%1 is on a file system that takes no locks (%2), so a window open on it by another "
            "user or on another computer cannot be seen from here. This window saves to it as "
            "usual; keep it open in one window at a time.")
            .arg(FullPathText(DirectoryOf(unseen.Path) / ProfileFileName),
                 FileProblemText(unseen.Code));
    std::fprintf(stderr, "%s\n", qPrintable(text));
    TPlainMessageBox box(QMessageBox::Information, QString::fromLatin1(ProgramName), text,
                         QMessageBox::Ok);
    ExecModal(box);
}

} // namespace

TKeptFile KeepProfileFileToThisProcess(const fs::path& folder) {
    const fs::path file = ProfileFileIn(folder);
    const TRuntimeFolder runtime = UserRuntimeFolder();
    if (runtime.PassedOver.Code) {
        TellRuntimeFolderPassedOver(runtime);
    }
    // Asked for once a holder is found: on Wayland it costs a connection of its own.
    std::optional<std::string> token;
    const auto askHolder = [&token](const TProfileFileLock& lock) {
        if (!token) {
            token = ActivationTokenForAnotherWindow();
        }
        return AskHolderToComeForward(lock.ComeForwardSocket(), HolderAnswerWait, *token,
                                      lock.ComeForwardProcess());
    };
    for (int attempt = 0; attempt < LockAttempts; ++attempt) {
        TProfileFileLock lock(file, runtime);
        if (lock.State() != TProfileFileLock::TState::HeldElsewhere) {
            const TLockDoubt doubt = lock.Doubt();
            // The holder the lock file names, met by no lock of this user's
            // (through a FUSE mirror of the folder), may still come forward.
            if (doubt && !lock.ComeForwardSocket().empty() &&
                askHolder(lock) == THolderAnswer::CameForward) {
                std::fprintf(stderr, "%s\n", AlreadyOpenText(folder).c_str());
                return {.Ended = 0, .NotLocked = {}};
            }
            if (doubt) {
                std::fprintf(stderr, "%s\n", qPrintable(FileErrorText(doubt.Failure)));
            }
            if (lock.OthersUnseen().Code) {
                TellOthersUnseen(lock.OthersUnseen());
            }
            // Even a start that may not write answers the later ones.
            new TLockHolder(std::move(lock), QApplication::instance());
            return {.Ended = std::nullopt, .NotLocked = doubt};
        }
        const THolderAnswer answer = askHolder(lock);
        if (answer == THolderAnswer::CameForward) {
            std::fprintf(stderr, "%s\n", AlreadyOpenText(folder).c_str());
            return {.Ended = 0, .NotLocked = {}};
        }
        // Gone: the holder may have ended meanwhile, or not listen yet.
        if (answer != THolderAnswer::Gone) {
            break;
        }
        std::this_thread::sleep_for(LockRetryWait);
    }
    ShowDataError(nullptr, QFile::decodeName(AlreadyOpenText(folder).c_str()));
    return {.Ended = 1, .NotLocked = {}};
}

} // namespace tessivar
