// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM, SIGINT and SIGHUP sent to a real process of the program: a change
// a failed save left is saved once more, and the program ends without asking,
// also while its exit question is up; what could not be saved is said.
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/WindowDriver.h"

#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

using namespace tessivar;
using namespace tessivar::testing;

// Every data row runs the same course: a profile file goes into a fresh folder, the child program
// starts there and prints "ready" once it is in the wanted state, and only then is the signal
// sent. The exit code, the bytes of the file and the lines on stderr are checked after the process
// has ended, so nothing races with its last save.
class EndingSignalsTest : public QObject {
    Q_OBJECT

private slots:
    void aSignalSavesOnceMoreAndEndsWithoutAsking_data() {
        QTest::addColumn<int>("signal");
        QTest::addColumn<bool>("unsaved");
        QTest::addColumn<bool>("roomBack");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("bobSaved");
        QTest::addColumn<QString>("told"); // the start of the program's own line
        for (const auto& [name, signal] :
             {std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGINT", SIGINT},
              std::pair{"SIGHUP", SIGHUP}}) {
            QTest::addRow("%s, the exit question up, room back", name)
                << signal << true << true << 0 << true << QString();
        }
        // With the limit still in force the last save fails too: the exit code is 1, the file
        // keeps Ann alone and one line on stderr tells of it.
        QTest::newRow("SIGTERM, the exit question up, still no room")
            << SIGTERM << true << false << 1 << false
            << QStringLiteral("tessivar: The profiles could not be saved: ");
        QTest::newRow("SIGTERM, nothing unsaved")
            << SIGTERM << false << false << 0 << false << QString();
    }

    void aSignalSavesOnceMoreAndEndsWithoutAsking() {
        QFETCH(int, signal);
        QFETCH(bool, unsaved);
        QFETCH(bool, roomBack);
        QFETCH(int, exitCode);
        QFETCH(bool, bobSaved);
        QFETCH(QString, told);

        // Declared before the process, so that when a check returns early the QProcess destructor
        // kills the child before the folder is removed.
        const QTemporaryDir work;
        // Qt expects the folder named by XDG_RUNTIME_DIR to be open to its owner alone.
        QVERIFY(QDir(work.path())
                    .mkdir("runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        const QString file = work.filePath(QString::fromLatin1(ProfileFileName));
        const TProfileRecord ann = MakeRecord("Ann", 0, "1", "1", "1960");
        QVERIFY(WriteFileBytes(ProfileFileBytes({ann}, 10), file));

        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", work.path());
        environment.insert("XDG_RUNTIME_DIR", work.filePath("runtime"));
        environment.insert("XDG_DATA_HOME", work.filePath("data"));
        environment.insert("XDG_CONFIG_HOME", work.filePath("config"));
        program.setProcessEnvironment(environment);
        program.setWorkingDirectory(work.path());
        program.start(qEnvironmentVariable("TESSIVAR_ENDING_CHILD"),
                      {unsaved ? "unsaved" : "idle"});
        QVERIFY(program.waitForStarted());
        // A child that dies early ends the wait at once, and the comparison with "ready" then
        // fails without the full 20 seconds going by.
        QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine() || program.state() == QProcess::NotRunning,
                                 20000);
        QCOMPARE(program.readLine(), QByteArray("ready\n"));

        if (roomBack) {
            // By the time the child says "ready" its first save has already failed, so raising the
            // limit here can help only the save that the signal sets off.
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            QCOMPARE(::prlimit(static_cast<pid_t>(program.processId()), RLIMIT_FSIZE, &unlimited,
                               nullptr),
                     0);
        }
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(20000));
        // A signal left to its default action would kill the process and show up here as
        // CrashExit.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);

        const TProfileRecord bob = MakeRecord("Bob", 1, "2", "2", "1970");
        QCOMPARE(FileBytes(file),
                 bobSaved ? ProfileFileBytes({ann, bob}, 10) : ProfileFileBytes({ann}, 10));
        // Libraries may write to stderr as well, so only lines with the program's own prefix
        // count.
        QStringList ownLines;
        for (const QByteArray& line : program.readAllStandardError().split('\n')) {
            if (line.startsWith("tessivar:")) {
                ownLines << QString::fromUtf8(line);
            }
        }
        if (told.isEmpty()) {
            QCOMPARE(ownLines, QStringList());
        } else {
            QCOMPARE(ownLines.size(), 1);
            QVERIFY2(ownLines.front().startsWith(told), qPrintable(ownLines.front()));
        }
    }
};

QTEST_GUILESS_MAIN(EndingSignalsTest)
#include "EndingSignalsTest.moc"
