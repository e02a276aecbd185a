// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up step that keeps the profile file to one process, in the
// program's own event loop: a later start brings the main window forward,
// and a start that finds the file held and gets no answer says so in a box.
#include "gui/instance/SingleInstance.h"

#include "core/instance/ProfileFileLock.h"
#include "core/instance/RuntimeFolder.h"
#include "core/profile/ProfileFile.h"
#include "gui/instance/ComeForward.h"
#include "gui/window/MainWindow.h"
#include "tests/support/core/BindfsMount.h"
#include "tests/support/core/FatMount.h"
#include "tests/support/core/NoLocksMount.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/ModalWatch.h"
#include "tests/support/qt/SystemWords.h"
#include "tests/support/qt/WindowDriver.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QPushButton>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <pwd.h>
#include <thread>
#include <vector>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// A test's own folder to work in, and this user's runtime folder in another,
// for this process and the program's starts alike.
class TWorkAndRuntime {
public:
    TWorkAndRuntime() : Previous(qgetenv("XDG_RUNTIME_DIR")) {
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(PathText(Runtime)));
    }
    ~TWorkAndRuntime() { qputenv("XDG_RUNTIME_DIR", Previous); }
    TWorkAndRuntime(const TWorkAndRuntime&) = delete;
    TWorkAndRuntime& operator=(const TWorkAndRuntime&) = delete;

    QString Path() const { return PathText(Work); }

private:
    QByteArray Previous;
    TTempDir Runtime; // made private to this user
    TTempDir Work{TWorkIn::TempDir};
};

// Where a later start of the program in the current folder asks.
std::filesystem::path HoldersSocket() {
    return ComeForwardSocketOf(ProfileFileName, UserRuntimeFolder());
}

// Asks as a later start would, from another thread, while this one's event
// loop answers; true when every ask was answered.
bool AskedFromAnotherThread(int times, std::chrono::milliseconds wait = std::chrono::seconds(5)) {
    std::atomic<int> answered{0};
    std::atomic<bool> done{false};
    std::thread later([&] {
        for (int i = 0; i < times; ++i) {
            if (AskHolderToComeForward(HoldersSocket(), wait) == THolderAnswer::CameForward) {
                ++answered;
            }
        }
        done = true;
    });
    const bool ended = QTest::qWaitFor([&done] { return done.load(); }, 5000 + times * 100);
    later.join();
    return ended && answered == times;
}

// The windows raised, in order.
class TRaiseLog : public QObject {
public:
    TRaiseLog() {
        qApp->installEventFilter(this);
        Clock.start();
    }
    ~TRaiseLog() override { qApp->removeEventFilter(this); }
    std::vector<QObject*> Raised;
    std::vector<qint64> RaisedAtMs; // since the log began

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ZOrderChange && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->isWindow()) {
            Raised.push_back(watched);
            RaisedAtMs.push_back(Clock.elapsed());
        }
        return false;
    }

private:
    QElapsedTimer Clock;
};

// The program itself, started on the current folder as a second start.
struct TSecondStart {
    int ExitCode = -1;
    QString FirstLine;
};

// The program as a start from this test's current folder runs it.
void SetUpTheProgram(QProcess& program) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QDir::currentPath());
    environment.insert("XDG_RUNTIME_DIR", qEnvironmentVariable("XDG_RUNTIME_DIR"));
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setProgram(qEnvironmentVariable("TESSIVAR_PROGRAM"));
}

// With a script, the program is $TESSIVAR of a shell that runs it, for what
// QProcess cannot hand over (a current folder that has been deleted).
TSecondStart StartTheProgramAgain(const QString& script = {}) {
    QProcess program;
    SetUpTheProgram(program);
    if (!script.isEmpty()) {
        QProcessEnvironment environment = program.processEnvironment();
        environment.insert("TESSIVAR", program.program());
        program.setProcessEnvironment(environment);
        program.setProgram("/bin/sh");
        program.setArguments({"-c", script});
    }
    // Waited for in an event loop of its own, as the program's own loop runs.
    QEventLoop waiting;
    QObject::connect(&program, &QProcess::finished, &waiting, &QEventLoop::quit);
    QTimer::singleShot(10000, &waiting, &QEventLoop::quit);
    program.start();
    waiting.exec();
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
        qWarning("the second start did not end: %s", program.readAllStandardError().constData());
        return {};
    }
    const QByteArray shown = program.readAllStandardError();
    return {program.exitCode(), QString::fromUtf8(shown.left(shown.indexOf('\n')))};
}

// Connects to each socket path given, and to the abstract name of the same
// text, again and again, as fast as it can; says so after its first round.
const char* const ConnectionLoop = "import socket, sys\n"
                                   "names = sys.argv[1:] + ['\\0' + n for n in sys.argv[1:]]\n"
                                   "first = True\n"
                                   "while True:\n"
                                   "    for name in names:\n"
                                   "        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
                                   "        try:\n"
                                   "            s.connect(name)\n"
                                   "        except OSError:\n"
                                   "            pass\n"
                                   "        s.close()\n"
                                   "    if first:\n"
                                   "        print('at work', flush=True)\n"
                                   "        first = False\n";

// Opens a connection to the socket path given every 5 ms and keeps each one
// open without a word; says so once it has the first.
const char* const IdleConnections = "import socket, sys, time\n"
                                    "kept = []\n"
                                    "while True:\n"
                                    "    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
                                    "    try:\n"
                                    "        s.connect(sys.argv[1])\n"
                                    "        kept.append(s)\n"
                                    "        if len(kept) == 1:\n"
                                    "            print('connected', flush=True)\n"
                                    "    except OSError:\n"
                                    "        s.close()\n"
                                    "    kept = kept[-400:]\n"
                                    "    time.sleep(0.005)\n";

// Takes the abstract socket name of the text given, which any user may, and
// answers every connection as the holder of the lock would; says so once it
// holds the name.
const char* const Squatter = "import socket, sys\n"
                             "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
                             "s.bind('\\0' + sys.argv[1])\n"
                             "s.listen(16)\n"
                             "print('bound', flush=True)\n"
                             "while True:\n"
                             "    c, _ = s.accept()\n"
                             "    c.sendall(b'!')\n"
                             "    c.close()\n";

// Processes running a Python script on the given socket path, as another
// user or (for none) as this one, until this goes.
class TScriptProcesses {
public:
    TScriptProcesses(const passwd* user, const char* script, const std::string& socket,
                     int processes) {
        QStringList arguments{"-c", QString::fromLatin1(script), QString::fromStdString(socket)};
        QString program = "/usr/bin/python3";
        if (user != nullptr) {
            arguments = QStringList{"--reuid",        QString::number(user->pw_uid),
                                    "--regid",        QString::number(user->pw_gid),
                                    "--clear-groups", program} +
                        arguments;
            program = "setpriv";
        }
        for (int i = 0; i < processes; ++i) {
            Processes.emplace_back(std::make_unique<QProcess>())->start(program, arguments);
        }
    }
    ~TScriptProcesses() {
        for (auto& process : Processes) {
            process->kill();
            process->waitForFinished();
        }
    }
    TScriptProcesses(const TScriptProcesses&) = delete;
    TScriptProcesses& operator=(const TScriptProcesses&) = delete;

    // Once every process has said it is at work.
    bool AtWork() const {
        for (const auto& process : Processes) {
            if (!QTest::qWaitFor([&process] { return process->canReadLine(); }, 10000)) {
                return false;
            }
        }
        return Running();
    }

    bool Running() const {
        for (const auto& process : Processes) {
            if (process->state() != QProcess::Running) {
                return false;
            }
        }
        return true;
    }

private:
    std::vector<std::unique_ptr<QProcess>> Processes;
};

const passwd* OtherUser() {
    return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // One folder for both halves: the lock stays with the process.
    void aLaterStartBringsTheWindowForwardOrIsToldItIsStuck() {
        TWorkAndRuntime dir;
        QCOMPARE(KeepProfileFileToThisProcess({}).Ended, std::nullopt);
        TMainWindow window;
        window.showMinimized();
        QVERIFY(window.isMinimized());

        // Asked from another thread, as from another process: this one's
        // event loop answers.
        std::atomic<int> answer{-1};
        std::thread later([&answer] {
            answer =
                static_cast<int>(AskHolderToComeForward(HoldersSocket(), std::chrono::seconds(5)));
        });
        QTRY_VERIFY_WITH_TIMEOUT(answer != -1, 6000);
        later.join();
        QCOMPARE(answer.load(), static_cast<int>(THolderAnswer::CameForward));
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());

        // A second start here cannot be answered while it waits: a holder
        // that is stuck looks the same.
        auto box = AnswerMessageBox(QMessageBox::Ok);
        QCOMPARE(KeepProfileFileToThisProcess({}).Ended, std::optional<int>(1));
        QVERIFY(box->Shown);
        QCOMPARE(box->Title, QStringLiteral("Data error"));
        QCOMPARE(box->Icon, QMessageBox::Warning);
        QCOMPARE(box->Text, QStringLiteral("TESSIVAR.DB in %1 is already open in another window.")
                                .arg(QDir(dir.Path()).canonicalPath()));
        QVERIFY(QDir(dir.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // The folder the message names cannot be made whole without a current
    // folder: it is named as given, and the start still ends as a later one.
    void aLaterStartFromADeletedFolderEndsWithItsLine_data() {
        QTest::addColumn<QString>("argument");
        QTest::newRow("the folder above") << "..";
        QTest::newRow("the file above") << "../TESSIVAR.DB";
    }
    void aLaterStartFromADeletedFolderEndsWithItsLine() {
        QFETCH(QString, argument);
        TWorkAndRuntime dir;
        QCOMPARE(KeepProfileFileToThisProcess({}).Ended, std::nullopt);
        TMainWindow window;
        window.show();
        const TSecondStart second = StartTheProgramAgain(
            "mkdir gone && cd gone && rmdir ../gone && exec \"$TESSIVAR\" " + argument);
        QCOMPARE(second.FirstLine,
                 QStringLiteral("TESSIVAR.DB in .. is already open in another window."));
        QCOMPARE(second.ExitCode, 0);
    }

    // However many later starts ask at once, the window manager is asked
    // to raise the window once, then at most once more per quiet time: never
    // two raises closer than that, however late a loaded machine serves the
    // requests.
    void manyLaterStartsMakeFewRaises() {
        TWorkAndRuntime dir;
        QCOMPARE(KeepProfileFileToThisProcess({}).Ended, std::nullopt);
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        TRaiseLog log;
        QVERIFY(AskedFromAnotherThread(100));
        QTest::qWait(2 * static_cast<int>(TComeForward::QuietTime.count()));
        QVERIFY(!log.Raised.empty());
        QVERIFY(log.Raised.size() < 100);
        // A coarse timer may fire a twentieth of its time early.
        const qint64 shortest = TComeForward::QuietTime.count() * 19 / 20;
        for (std::size_t i = 1; i < log.RaisedAtMs.size(); ++i) {
            const qint64 gap = log.RaisedAtMs[i] - log.RaisedAtMs[i - 1];
            QVERIFY2(gap >= shortest, qPrintable(QString("raises %1 ms apart").arg(gap)));
        }
    }

    // Without a window manager the window raised last is on top: with a
    // dialog open that is the dialog, which also gets the keyboard.
    void aLaterStartBringsTheOpenDialogForwardAboveTheWindow() {
        TWorkAndRuntime dir;
        QCOMPARE(KeepProfileFileToThisProcess({}).Ended, std::nullopt);
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool answered = false;
        QWidget* dialogSeen = nullptr;
        std::vector<QObject*> raised;
        WhenModal([&](QWidget* dialog) {
            dialogSeen = dialog;
            TRaiseLog log;
            answered = AskedFromAnotherThread(1);
            QVERIFY(QTest::qWaitFor([&log] { return !log.Raised.empty(); }, 2000));
            raised = log.Raised;
            QTRY_VERIFY(QApplication::activeWindow() == dialog);
            qobject_cast<QDialog*>(dialog)->reject();
        });
        Child<QAction>(window, "cmAbout")->trigger();
        QVERIFY(answered);
        QVERIFY(dialogSeen != nullptr);
        QVERIFY(!raised.empty());
        QCOMPARE(raised.back(), static_cast<QObject*>(dialogSeen));
    }

    // Other users' processes connecting in a loop neither freeze the window
    // nor keep a real second start of its owner from being answered.
    void anotherUsersConnectionLoopNeitherFreezesNorStopsAStart() {
        const passwd* nobody = OtherUser();
        if (nobody == nullptr) {
            QSKIP("needs root, and the user nobody, to connect as another user");
        }
        TWorkAndRuntime dir;
        QVERIFY(QFile::setPermissions(dir.Path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ExeOther));
        QCOMPARE(KeepProfileFileToThisProcess({}).Ended, std::nullopt);
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const TScriptProcesses flood(nobody, ConnectionLoop, HoldersSocket().string(), 2);
        QVERIFY(flood.AtWork());
        QElapsedTimer clock;
        qint64 dialogAfter = -1;
        TSecondStart second;
        WhenModal(
            [&](QWidget* dialog) {
                dialogAfter = clock.elapsed();
                second = StartTheProgramAgain();
                qobject_cast<QDialog*>(dialog)->reject();
            },
            10000);
        clock.start();
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        QVERIFY2(dialogAfter >= 0, "the dialog did not open");
        qInfo("the dialog opened after %lld ms", dialogAfter);
        QCOMPARE(second.ExitCode, 0);
        QCOMPARE(second.FirstLine, QStringLiteral("TESSIVAR.DB in %1 is already open in another "
                                                  "window.")
                                       .arg(QDir(dir.Path()).canonicalPath()));
        QVERIFY(flood.Running());
    }

    // Connections of this user's that never send a word, one every 5 ms, more
    // than the holder keeps waiting: each gives its place to the next, and
    // a real second start still comes forward.
    void idleConnectionsDoNotKeepARealSecondStartOut() {
        TWorkAndRuntime dir;
        QCOMPARE(KeepProfileFileToThisProcess({}).Ended, std::nullopt);
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const TScriptProcesses idle(nullptr, IdleConnections, HoldersSocket().string(), 2);
        QVERIFY(idle.AtWork());
        for (int start = 0; start < 5; ++start) {
            QElapsedTimer clock;
            clock.start();
            const TSecondStart second = StartTheProgramAgain();
            qInfo("second start %d ended after %lld ms", start, clock.elapsed());
            QCOMPARE(second.ExitCode, 0);
            QCOMPARE(second.FirstLine,
                     QStringLiteral("TESSIVAR.DB in %1 is already open in another window.")
                         .arg(QDir(dir.Path()).canonicalPath()));
        }
        // Answered at once, not only once an idle one's time is up.
        QVERIFY(AskedFromAnotherThread(5, std::chrono::milliseconds(500)));
        QVERIFY(idle.Running());
    }

    // Another user who holds the abstract name of the socket's path before
    // the owner starts, and answers as a holder would, does not make the start
    // end: the program keeps the file and runs until it is ended.
    void aSquatterOnTheSocketsNameDoesNotEndTheOwnersStart() {
        const passwd* nobody = OtherUser();
        if (nobody == nullptr) {
            QSKIP("needs root, and the user nobody, to take the name as another user");
        }
        TWorkAndRuntime dir;
        const TScriptProcesses squatter(nobody, Squatter, HoldersSocket().string(), 1);
        QVERIFY(squatter.AtWork());

        QProcess program;
        SetUpTheProgram(program);
        program.start();
        QVERIFY(program.waitForStarted());
        const TRuntimeFolder runtime = UserRuntimeFolder();
        QTRY_VERIFY_WITH_TIMEOUT(program.state() != QProcess::Running ||
                                     TProfileFileLock(ProfileFileName, runtime).State() ==
                                         TProfileFileLock::TState::HeldElsewhere,
                                 10000);
        QCOMPARE(program.state(), QProcess::Running);
        QCOMPARE(AskHolderToComeForward(HoldersSocket(), std::chrono::seconds(5)),
                 THolderAnswer::CameForward);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }

    // Through a FUSE mirror of the folder the locks do not meet, but the
    // later start finds the window the lock file names: it comes forward,
    // either way round, and the later start ends as on the folder itself.
    void aStartThroughABindfsMirrorBringsTheWindowForward_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::newRow("the folder, then its mirror") << "real"
                                                     << "mirror";
        QTest::newRow("the mirror, then the folder") << "mirror"
                                                     << "real";
    }
    void aStartThroughABindfsMirrorBringsTheWindowForward() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        if (::geteuid() != 0) {
            QSKIP("needs root to mount bindfs");
        }
        if (const std::optional<std::string> whyNot = TBindMount::WhyNot()) {
            QSKIP(whyNot->c_str());
        }
        TWorkAndRuntime dir;
        QVERIFY(QDir().mkdir("real") && QDir().mkdir("mirror"));
        const std::filesystem::path here = std::filesystem::current_path();
        const TBindMount mount(here / "real", here / "mirror");
        QVERIFY2(mount.Mounted, "bindfs did not mount");
        const std::filesystem::path firstFolder = first.toStdString();
        QCOMPARE(KeepProfileFileToThisProcess(firstFolder).Ended, std::nullopt);
        TMainWindow window(firstFolder);
        window.showMinimized();
        QVERIFY(window.isMinimized());

        const TSecondStart later = StartTheProgramAgain("exec \"$TESSIVAR\" " + second);
        QCOMPARE(later.FirstLine,
                 QStringLiteral("TESSIVAR.DB in %1/%2 is already open in another window.")
                     .arg(QDir::currentPath(), second));
        QCOMPARE(later.ExitCode, 0);
        QTRY_VERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());
    }

    // FAT through fusefat keeps no modes, so no lock file could be given its
    // own: still the start is the file's only writer there, says nothing of
    // another window, and saves; a later start comes forward as anywhere.
    void aStartOnAFatFileSystemWritesAsAnywhere() {
        if (::geteuid() != 0) {
            QSKIP("needs root to mount fusefat");
        }
        if (const std::optional<std::string> whyNot = TFatMount::WhyNot()) {
            QSKIP(whyNot->c_str());
        }
        TWorkAndRuntime dir;
        QVERIFY(QDir().mkdir("fat"));
        const std::filesystem::path here = std::filesystem::current_path();
        const TFatMount mount(here / "fat.img", here / "fat");
        QVERIFY2(mount.Mounted, "fusefat did not mount");
        TKeptFile kept;
        QVERIFY(!ModalCameDuring([&kept] { kept = KeepProfileFileToThisProcess("fat"); }));
        QCOMPARE(kept.Ended, std::nullopt);
        QCOMPARE(kept.NotLocked, TLockDoubt{});
        TMainWindow window("fat", std::nullopt, kept.NotLocked);
        QVERIFY(!ModalCameDuring([&window] { ShowAndWait(window); }));

        const auto added = EnterThrough(
            [&window] {
                QTest::mouseClick(Child<QPushButton>(window, "CreateButton"), Qt::LeftButton);
            },
            {"Dee", false, "4", "4", "1990"});
        QVERIFY(added->Opened);
        QVERIFY(!added->Box->Shown);
        TLoadReport loaded;
        QCOMPARE(LoadProfileFile("fat/TESSIVAR.DB", &loaded)->ProfileCount(), 1);
        QCOMPARE(loaded.Outcome, TLoadReport::TOutcome::Loaded);

        const TSecondStart later = StartTheProgramAgain("exec \"$TESSIVAR\" fat");
        QCOMPARE(later.FirstLine,
                 QStringLiteral("TESSIVAR.DB in %1/fat is already open in another window.")
                     .arg(QDir::currentPath()));
        QCOMPARE(later.ExitCode, 0);
    }

    // On a file system that takes no locks the start writes, as this user's
    // later starts still meet it, and says at once what cannot be seen there.
    void aStartOnAFileSystemWithoutLocksSaysWhatCannotBeSeen() {
        if (::geteuid() != 0) {
            QSKIP("needs root to mount a FUSE file system");
        }
        if (const std::optional<std::string> whyNot = TNoLocksMount::WhyNot()) {
            QSKIP(whyNot->c_str());
        }
        TWorkAndRuntime dir;
        QVERIFY(QDir().mkdir("source") && QDir().mkdir("share"));
        const std::filesystem::path here = std::filesystem::current_path();
        const TNoLocksMount mount(here / "source", here / "share");
        QVERIFY2(mount.Mounted, "tessivar_nolocks_fs did not mount");
        const auto told = AnswerMessageBox(QMessageBox::Ok);
        const TKeptFile kept = KeepProfileFileToThisProcess("share");
        QVERIFY(told->Shown);
        QCOMPARE(told->Icon, QMessageBox::Information);
        QCOMPARE(told->Format, Qt::PlainText);
        QCOMPARE(told->Text,
                 QStringLiteral("%1/share/TESSIVAR.DB is on a file system that takes no locks "
                                "(%2), so a window open on it by another user or on another "
                                "computer cannot be seen from here. This window saves to it as "
                                "usual; keep it open in one window at a time.")
                     .arg(QDir::currentPath(), SystemWords(ENOLCK)));
        QCOMPARE(kept.Ended, std::nullopt);
        QCOMPARE(kept.NotLocked, TLockDoubt{});
        TMainWindow window("share", std::nullopt, kept.NotLocked);
        QVERIFY(!ModalCameDuring([&window] { ShowAndWait(window); }));
        const auto added = EnterThrough(
            [&window] {
                QTest::mouseClick(Child<QPushButton>(window, "CreateButton"), Qt::LeftButton);
            },
            {"Dee", false, "4", "4", "1990"});
        QVERIFY(added->Opened);
        QVERIFY(!added->Box->Shown);
        QCOMPARE(LoadProfileFile("source/TESSIVAR.DB")->ProfileCount(), 1);
    }

    // A start whose file another window holds out of its reach (this user's
    // in another session) shows the profiles read-only, says why, and writes
    // nothing, not even when asked to.
    void aStartThatCannotBeSureOfItsLockOnlyReads() {
        TWorkAndRuntime dir;
        const TProfileRecord ann = MakeRecord("Ann", 0, "1", "1", "1960");
        QVERIFY(WriteFileBytes(ProfileFileBytes({ann}, 10)));
        const QByteArray before = FileBytes();
        const TTempDir otherSession;
        const TProfileFileLock otherWindow(
            ProfileFileName,
            TRuntimeFolder{QFile::encodeName(PathText(otherSession)).toStdString(), {}});
        QCOMPARE(otherWindow.State(), TProfileFileLock::TState::Held);

        const TKeptFile kept = KeepProfileFileToThisProcess({});
        QCOMPARE(kept.Ended, std::nullopt);
        QCOMPARE(kept.NotLocked.Failure.Code, ProblemError(TFileProblem::LockHeld));
        const auto warned = AnswerMessageBox(QMessageBox::Ok);
        TMainWindow window({}, std::nullopt, kept.NotLocked);
        ShowAndWait(window);
        QTRY_VERIFY(warned->Shown);
        QCOMPARE(warned->Text,
                 QStringLiteral("%1/TESSIVAR.DB is open in another window of yours that cannot "
                                "be brought forward from here (in another session, on another "
                                "computer, or not answering), so this one only shows its "
                                "profiles: changes cannot be saved. Cannot lock %1%2: another "
                                "window holds it.")
                     .arg(QDir(dir.Path()).canonicalPath(), "/.TESSIVAR.DB.lock"));
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QCOMPARE(Rows(window), QStringList{"Ann, Female, 1 Jan 1960"});

        const auto added = EnterThrough(
            [&window] {
                QTest::mouseClick(Child<QPushButton>(window, "CreateButton"), Qt::LeftButton);
            },
            {"Dee", false, "4", "4", "1990"});
        QVERIFY(added->Opened);
        QVERIFY(added->Box->Shown); // the save that is refused
        QCOMPARE(window.SaveBeforeEnding().isEmpty(), false);
        QCOMPARE(FileBytes(), before);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
