// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM, SIGINT and SIGHUP sent to a real process of the program: a change
// a failed save left is saved once more, and the program ends without asking,
// also while its exit question is up; what could not be saved is said. A long
// export, in the window or on the command line, stops at once and leaves no
// file.
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/WindowDriver.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <csignal>
#include <optional>
#include <sys/resource.h>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// The program's home, runtime, data and settings folders inside `work`.
void KeepToFolder(QProcess& program, const TTempDir& work) {
    QVERIFY(QDir(PathText(work))
                .mkdir("runtime", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", PathText(work));
    environment.insert("XDG_RUNTIME_DIR", FilePathText(work, "runtime"));
    environment.insert("XDG_DATA_HOME", FilePathText(work, "data"));
    environment.insert("XDG_CONFIG_HOME", FilePathText(work, "config"));
    program.setProcessEnvironment(environment);
    program.setWorkingDirectory(PathText(work));
}

// Whether the process has a file of the folder open other than `except`: an
// unnamed one shows as "FOLDER/#INODE (deleted)".
bool HasFileOpenIn(qint64 process, const QString& folder, const QString& except) {
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(process));
    for (const QFileInfo& descriptor : descriptors.entryInfoList(QDir::Files | QDir::System)) {
        const QString target = descriptor.symLinkTarget();
        if (target.startsWith(folder + '/') && target != except) {
            return true;
        }
    }
    return false;
}

// What the folder holds of the export: the PDF or its temporary file.
QStringList ExportFilesIn(const QString& folder) {
    return QDir(folder).entryList({"*readings.pdf*"}, QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot);
}

// A FUSE mount by bindfs of `source` at `mountPoint`: a folder without
// unnamed files, where a temporary file has a name until it is renamed.
class TBindMount {
public:
    TBindMount(const QString& source, const QString& mountPoint) : MountPoint(mountPoint) {
        Mounted = QDir().mkpath(source) && QDir().mkpath(mountPoint) &&
                  QProcess::execute("bindfs", {source, mountPoint}) == 0;
    }
    ~TBindMount() {
        if (Mounted) {
            QProcess::execute("fusermount3", {"-u", "-z", MountPoint});
        }
    }
    TBindMount(const TBindMount&) = delete;
    TBindMount& operator=(const TBindMount&) = delete;

    // Why no FUSE mount can be made here, or empty.
    static QString WhyNot() {
        if (QStandardPaths::findExecutable("bindfs").isEmpty()) {
            return "needs bindfs (Debian package bindfs)";
        }
        if (!QFileInfo(QStringLiteral("/dev/fuse")).isWritable()) {
            return "cannot open /dev/fuse: FUSE cannot be mounted by this user";
        }
        return {};
    }

    bool Mounted = false;

private:
    QString MountPoint;
};

} // namespace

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

        const TTempDir work;
        const QString file = FilePathText(work, QString::fromLatin1(ProfileFileName));
        const TProfileRecord ann = MakeRecord("Ann", 0, "1", "1", "1960");
        QVERIFY(WriteFileBytes(ProfileFileBytes({ann}, 10), file));

        QProcess program;
        KeepToFolder(program, work);
        program.start(qEnvironmentVariable("TESSIVAR_ENDING_CHILD"),
                      {unsaved ? "unsaved" : "idle"});
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine() || program.state() == QProcess::NotRunning,
                                 20000);
        QCOMPARE(program.readLine(), QByteArray("ready\n"));

        if (roomBack) {
            const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
            QCOMPARE(::prlimit(static_cast<pid_t>(program.processId()), RLIMIT_FSIZE, &unlimited,
                               nullptr),
                     0);
        }
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);

        const TProfileRecord bob = MakeRecord("Bob", 1, "2", "2", "1970");
        QCOMPARE(FileBytes(file),
                 bobSaved ? ProfileFileBytes({ann, bob}, 10) : ProfileFileBytes({ann}, 10));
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

    void aSignalStopsALongExportLeavingNoFile_data() {
        QTest::addColumn<bool>("inTheWindow");
        QTest::addColumn<bool>("onFuse"); // the PDF's folder has no unnamed files
        QTest::addColumn<int>("signal");
        QTest::addColumn<QStringList>("childArguments"); // the window's
        for (const auto& [name, signal] :
             {std::pair{"SIGTERM", SIGTERM}, std::pair{"SIGINT", SIGINT},
              std::pair{"SIGHUP", SIGHUP}}) {
            QTest::addRow("the window's export begun, %s", name)
                << true << false << signal << QStringList{"exporting"};
            QTest::addRow("--export-pdf, %s", name) << false << false << signal << QStringList();
            QTest::addRow("--export-pdf to FUSE, %s", name)
                << false << true << signal << QStringList();
        }
        // After the pages are counted: one signal stands for all three here.
        QTest::newRow("the window's export, its progress up, SIGTERM")
            << true << false << SIGTERM << QStringList{"exporting", "progress"};
    }

    // Written to its end, the export of this many profiles takes a minute:
    // its pages are counted first, then painted.
    void aSignalStopsALongExportLeavingNoFile() {
        QFETCH(bool, inTheWindow);
        QFETCH(bool, onFuse);
        QFETCH(int, signal);
        QFETCH(QStringList, childArguments);
        if (const QString whyNot = TBindMount::WhyNot(); onFuse && !whyNot.isEmpty()) {
            QSKIP(qPrintable(whyNot));
        }
        const TTempDir work;
        std::optional<TBindMount> mount;
        if (onFuse) {
            mount.emplace(FilePathText(work, "source"), FilePathText(work, "mount"));
            QVERIFY2(mount->Mounted, "bindfs did not mount");
        }
        const QString pdfFolder = onFuse ? FilePathText(work, "mount") : PathText(work);
        const QString file = FilePathText(work, QString::fromLatin1(ProfileFileName));
        const QByteArray profiles = ProfileFileBytes(NumberedRecords(16000), 16000);
        QVERIFY(WriteFileBytes(profiles, file));

        QProcess program;
        KeepToFolder(program, work);
        if (inTheWindow) {
            program.start(qEnvironmentVariable("TESSIVAR_ENDING_CHILD"), childArguments);
            QVERIFY(program.waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(
                program.canReadLine() || program.state() == QProcess::NotRunning, 60000);
            QCOMPARE(program.readLine(), QByteArray("ready\n"));
        } else {
            program.start(qEnvironmentVariable("TESSIVAR_PROGRAM"),
                          {"--export-pdf", QDir(pdfFolder).filePath("readings.pdf")});
            QVERIFY(program.waitForStarted());
            // Under way once its output file is open.
            QTRY_VERIFY_WITH_TIMEOUT(HasFileOpenIn(program.processId(), pdfFolder, file) ||
                                         program.state() == QProcess::NotRunning,
                                     60000);
            QCOMPARE(program.state(), QProcess::Running);
        }

        QElapsedTimer sinceSignal;
        sinceSignal.start();
        QCOMPARE(::kill(static_cast<pid_t>(program.processId()), signal), 0);
        // Far less than the export's own time, even on a loaded machine.
        QVERIFY(program.waitForFinished(20000));
        qInfo("ended %lld ms after the signal", static_cast<long long>(sinceSignal.elapsed()));
        if (inTheWindow) {
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
        } else {
            // Ended by the signal itself, as without a handler.
            QCOMPARE(program.exitStatus(), QProcess::CrashExit);
            QCOMPARE(program.exitCode(), signal);
        }
        QCOMPARE(ExportFilesIn(pdfFolder), QStringList());
        QCOMPARE(FileBytes(file), profiles);
        // The file dialog kept nothing of Qt's own; the folder chosen is the program's setting.
        QCOMPARE(QDir(FilePathText(work, "config"))
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 inTheWindow ? QStringList{"tessivar"} : QStringList());
    }

    // A print to a PDF file that a signal cuts short leaves the file that was
    // there as it was, and no other.
    void aSignalDuringAPrintLeavesTheEarlierFile() {
        const TTempDir work;
        const QString file = FilePathText(work, QString::fromLatin1(ProfileFileName));
        const QString pdf = FilePathText(work, "readings.pdf");
        const QByteArray profiles = ProfileFileBytes({MakeRecord("Ann", 0, "1", "1", "1960")}, 10);
        QVERIFY(WriteFileBytes(profiles, file));
        const QByteArray earlier = "%PDF-1.4 an earlier print";
        QVERIFY(WriteFileBytes(earlier, pdf));

        QProcess program;
        KeepToFolder(program, work);
        program.start(qEnvironmentVariable("TESSIVAR_ENDING_CHILD"), {"printing"});
        QVERIFY(program.waitForStarted());
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 0);
        QCOMPARE(ExportFilesIn(PathText(work)), QStringList{"readings.pdf"});
        QCOMPARE(FileBytes(pdf), earlier);
        QCOMPARE(FileBytes(file), profiles);
    }
};

QTEST_GUILESS_MAIN(EndingSignalsTest)
#include "EndingSignalsTest.moc"
