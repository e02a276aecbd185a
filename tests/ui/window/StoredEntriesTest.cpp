// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the entry rules leave alone and what they let in, through the main
// window on a real file: profiles stored before the rules (a day its month
// does not have, a name of blanks) and an accented name, down to the file's
// bytes, the list and the printed page.
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/ReportTestSupport.h"
#include "tests/support/qt/WindowDriver.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// The program's --export-pdf on the session's folder, with a home of its own
// inside it; what pdftotext reads of the PDF, or nothing.
QString ExportedText(const TWindowSession& session) {
    const QDir work(PathText(session.Dir));
    work.mkpath(QStringLiteral("home"));
    QProcessEnvironment variables;
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const char* kept : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (system.contains(kept)) {
            variables.insert(kept, system.value(kept));
        }
    }
    const QString home = work.filePath(QStringLiteral("home"));
    for (const char* folder :
         {"HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
        variables.insert(folder, home);
    }
    QFile::setPermissions(home,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcess program;
    program.setProcessEnvironment(variables);
    program.setWorkingDirectory(work.path());
    program.start(qEnvironmentVariable("TESSIVAR_PROGRAM"),
                  {QStringLiteral("--export-pdf"), QStringLiteral("out.pdf"), work.path()});
    if (!program.waitForFinished(120000) || program.exitCode() != 0) {
        return {};
    }
    QProcess tool;
    tool.start(
        QStringLiteral("pdftotext"),
        {QStringLiteral("-raw"), work.filePath(QStringLiteral("out.pdf")), QStringLiteral("-")});
    if (!tool.waitForFinished(60000) || tool.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

class StoredEntriesTest : public QObject {
    Q_OBJECT

private slots:
    // Stored before the rules, by a program without them: they load, show in
    // the file's order, read, and go back to the file byte for byte when a
    // later change saves it. Only an edit is held to the rules.
    void profilesTheRulesRefuseLoadShowReadAndSaveUnchanged() {
        const TProfileRecord blank = MakeRecord("   ", 1, "5", "5", "1975");
        const TProfileRecord february = MakeRecord("Ann Lee", 0, "31", "2", "1985");
        TWindowSession session;
        QVERIFY(WriteFileBytes(ProfileFileBytes({blank, february}, 10)));
        session.Start();
        QCOMPARE(session.Rows(),
                 (QStringList{"   , Male, 5 May 1975", "Ann Lee, Female, 31 Feb 1985"}));

        session.Select(february);
        QString life;
        QVERIFY(
            session.RunReport([&] { session.Action("cmNumerologyReport").trigger(); },
                              [&](QDialog& dialog) { life = ClickAndRead(dialog, "LifeButton"); }));
        // 1+9+8+5 + 2 + 3+1 = 29, reduced once.
        QVERIFY2(life.startsWith(QStringLiteral("Life Number: 11\n")), qPrintable(life));

        session.Select(february);
        const auto edit = RunProfileDialog(
            [&] { session.Action("cmEditProfile").trigger(); },
            [](QWidget* dialog) {
                QTest::keyClick(dialog->findChild<QLineEdit*>(QStringLiteral("YearEdit")),
                                Qt::Key_Return);
            });
        QVERIFY(edit->Box->Shown);
        QCOMPARE(edit->Box->Text, QStringLiteral("Invalid Date: February 1985 has 28 days!"));

        const TProfileRecord cy = MakeRecord("Cy", 1, "3", "3", "1980");
        EnterThrough([&] { session.Action("cmCreateProfile").trigger(); },
                     {"Cy", true, "3", "3", "1980"});
        QCOMPARE(session.Rows(),
                 (QStringList{"   , Male, 5 May 1975", "Ann Lee, Female, 31 Feb 1985",
                              "Cy, Male, 3 Mar 1980"}));
        QCOMPARE(session.FileBytes(), ProfileFileBytes({blank, february, cy}, 10));
    }

    // Its Windows-1252 bytes in the file; its letters in the list, where it
    // sorts after z, and on the printed page.
    void anAccentedNameIsItsBytesOnDiskAndItsLettersOnScreenAndPaper() {
        const TProfileRecord zoe = MakeRecord("Zoe", 0, "1", "1", "2000");
        TWindowSession session;
        QVERIFY(WriteFileBytes(ProfileFileBytes({zoe}, 10)));
        session.Start();
        const QString name = QString::fromUtf8("\u00c9mile M\u00fcller-\u0152dip");
        const auto run = EnterThrough([&] { session.Action("cmCreateProfile").trigger(); },
                                      {name, true, "9", "12", "1999"});
        QVERIFY(!run->Box->Shown);
        const QString listText = name + QStringLiteral(", Male, 9 Dec 1999");
        QCOMPARE(session.Rows(), (QStringList{"Zoe, Female, 1 Jan 2000", listText}));
        const TProfileRecord emile = MakeRecord("\xC9mile M\xFCller-\x8C"
                                                "dip",
                                                1, "9", "12", "1999");
        QCOMPARE(session.FileBytes(), ProfileFileBytes({zoe, emile}, 10));

        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("poppler-utils is not installed (scripts/install-deps.sh test)");
        }
        const QString printed = ExportedText(session);
        QVERIFY2(printed.contains(QStringLiteral("Profile: ") + listText), qPrintable(printed));
    }
};

QTEST_MAIN(StoredEntriesTest)
#include "StoredEntriesTest.moc"
