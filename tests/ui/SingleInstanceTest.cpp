// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up step that keeps the profile file to one process, in the
// program's own event loop: a later start brings the main window forward,
// and a start that finds the file held and gets no answer says so in a box.
#include "gui/app/SingleInstance.h"

#include "core/files/ProfileFileLock.h"
#include "core/profile/ProfileFile.h"
#include "gui/app/ComeForward.h"
#include "gui/window/MainWindow.h"
#include "tests/support/core/ListedSockets.h"
#include "tests/support/qt/ModalWatch.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <pwd.h>
#include <thread>
#include <vector>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Asks as a later start would, from another thread, while this one's event
// loop answers; true when every ask was answered.
bool AskedFromAnotherThread(int times) {
    std::atomic<int> answered{0};
    std::atomic<bool> done{false};
    std::thread later([&] {
        for (int i = 0; i < times; ++i) {
            if (AskHolderToComeForward(ProfileFileName, std::chrono::seconds(5)) ==
                THolderAnswer::CameForward) {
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
    QDir().mkdir("runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    environment.insert("XDG_RUNTIME_DIR", QDir("runtime").absolutePath());
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    program.setProcessEnvironment(environment);
    program.setProgram(qEnvironmentVariable("TESSIVAR_PROGRAM"));
}

TSecondStart StartTheProgramAgain() {
    QProcess program;
    SetUpTheProgram(program);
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

// Connects to each abstract socket name given, again and again, as fast as it
// can; says so once it has connected.
const char* const ConnectionLoop = "import socket, sys\n"
                                   "names = ['\\0' + name for name in sys.argv[1:]]\n"
                                   "first = True\n"
                                   "while True:\n"
                                   "    for name in names:\n"
                                   "        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
                                   "        try:\n"
                                   "            s.connect(name)\n"
                                   "            if first:\n"
                                   "                print('connected', flush=True)\n"
                                   "                first = False\n"
                                   "        except OSError:\n"
                                   "            pass\n"
                                   "        s.close()\n";

// Takes the abstract socket name given and answers every connection as the
// holder of the lock would; says so once it holds the name.
const char* const Squatter = "import socket, sys\n"
                             "s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)\n"
                             "s.bind('\\0' + sys.argv[1])\n"
                             "s.listen(16)\n"
                             "print('bound', flush=True)\n"
                             "while True:\n"
                             "    c, _ = s.accept()\n"
                             "    c.sendall(b'!')\n"
                             "    c.close()\n";

// Processes of another user running a Python script on the given abstract
// socket names, until this goes.
class TOtherUsersScript {
public:
    TOtherUsersScript(const passwd& user, const char* script, const std::vector<std::string>& names,
                      int processes) {
        QStringList arguments{
            "--reuid",        QString::number(user.pw_uid), "--regid", QString::number(user.pw_gid),
            "--clear-groups", "/usr/bin/python3",           "-c",      QString::fromLatin1(script)};
        for (const std::string& name : names) {
            arguments << QString::fromStdString(name.substr(1));
        }
        for (int i = 0; i < processes; ++i) {
            Processes.emplace_back(std::make_unique<QProcess>())->start("setpriv", arguments);
        }
    }
    ~TOtherUsersScript() {
        for (auto& process : Processes) {
            process->kill();
            process->waitForFinished();
        }
    }
    TOtherUsersScript(const TOtherUsersScript&) = delete;
    TOtherUsersScript& operator=(const TOtherUsersScript&) = delete;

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

// The socket names this process listens on that it did not before `act`.
std::vector<std::string> NewSocketNames(const std::function<void()>& act) {
    const std::vector<std::string> before = ListedSocketNamesOfThisProcess();
    act();
    std::vector<std::string> names;
    for (const std::string& name : ListedSocketNamesOfThisProcess()) {
        if (std::find(before.begin(), before.end(), name) == before.end()) {
            names.push_back(name);
        }
    }
    return names;
}

const passwd* OtherUser() {
    return ::geteuid() == 0 ? ::getpwnam("nobody") : nullptr;
}

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    // One folder for both halves: the lock stays with the process.
    void aLaterStartBringsTheWindowForwardOrIsToldItIsStuck() {
        TTempWorkDir dir;
        QCOMPARE(KeepProfileFileToThisProcess({}), std::nullopt);
        TMainWindow window;
        window.showMinimized();
        QVERIFY(window.isMinimized());

        // Asked from another thread, as from another process: this one's
        // event loop answers.
        std::atomic<int> answer{-1};
        std::thread later([&answer] {
            answer =
                static_cast<int>(AskHolderToComeForward(ProfileFileName, std::chrono::seconds(5)));
        });
        QTRY_VERIFY_WITH_TIMEOUT(answer != -1, 6000);
        later.join();
        QCOMPARE(answer.load(), static_cast<int>(THolderAnswer::CameForward));
        QVERIFY(!window.isMinimized());
        QVERIFY(window.isVisible());

        // A second start here cannot be answered while it waits: a holder
        // that is stuck looks the same.
        auto box = AnswerMessageBox(QMessageBox::Ok);
        QCOMPARE(KeepProfileFileToThisProcess({}), std::optional<int>(1));
        QVERIFY(box->Shown);
        QCOMPARE(box->Title, QStringLiteral("Data error"));
        QCOMPARE(box->Icon, QMessageBox::Warning);
        QCOMPARE(box->Text, QStringLiteral("TESSIVAR.DB in %1 is already open in another window.")
                                .arg(QDir(dir.Path()).canonicalPath()));
        QVERIFY(QDir(dir.Path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // However many later starts ask at once, the window manager is asked
    // to raise the window once, then at most once more per quiet time: never
    // two raises closer than that, however late a loaded machine serves the
    // requests.
    void manyLaterStartsMakeFewRaises() {
        TTempWorkDir dir;
        QCOMPARE(KeepProfileFileToThisProcess({}), std::nullopt);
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
        TTempWorkDir dir;
        QCOMPARE(KeepProfileFileToThisProcess({}), std::nullopt);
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
        TTempWorkDir dir;
        QVERIFY(QFile::setPermissions(dir.Path(), QFile::ReadOwner | QFile::WriteOwner |
                                                      QFile::ExeOwner | QFile::ExeOther));
        const std::vector<std::string> names =
            NewSocketNames([] { QCOMPARE(KeepProfileFileToThisProcess({}), std::nullopt); });
        QCOMPARE(names.size(), std::size_t{1});
        TMainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const TOtherUsersScript flood(*nobody, ConnectionLoop, names, 2);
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

    // Another user who holds the socket's name before the owner starts, and
    // answers as a holder would, does not make the start end: the program
    // keeps the file and runs until it is ended.
    void aSquatterOnTheSocketsNameDoesNotEndTheOwnersStart() {
        const passwd* nobody = OtherUser();
        if (nobody == nullptr) {
            QSKIP("needs root, and the user nobody, to take the name as another user");
        }
        TTempWorkDir dir;
        std::vector<std::string> names;
        {
            const TProfileFileLock seen(ProfileFileName);
            names.push_back(ListedSocketName(seen.Descriptor()));
        }
        QVERIFY(names.front().starts_with('@'));
        const TOtherUsersScript squatter(*nobody, Squatter, names, 1);
        QVERIFY(squatter.AtWork());

        QProcess program;
        SetUpTheProgram(program);
        program.start();
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(program.state() != QProcess::Running ||
                                     TProfileFileLock(ProfileFileName).State() ==
                                         TProfileFileLock::TState::HeldElsewhere,
                                 10000);
        QCOMPARE(program.state(), QProcess::Running);
        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
    }
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
