// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the entry rules leave alone and what they let in, through the main
// window on a real file: profiles stored before the rules (a day its month
// does not have, a name of blanks) and an accented name, down to the file's
// bytes, the list and the printed page.
#include "core/profile/FieldText.h"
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

    // A file of the original program's, with Windows-1252 names and the bytes
    // an edit left behind their NULs, loads and goes back byte for byte; names
    // of other scripts join it in UTF-8, sorted by their bytes, and show as
    // their letters in the list, the reading and on paper.
    void namesOfAnyScriptAreUtf8OnDiskAndTheirLettersEverywhere() {
        TProfileRecord jose = MakeRecord("Jos\xE9phine", 0, "7", "8", "1960");
        StoreFieldText(jose.Name, "Jos\xE9");
        BuildListText(jose);
        const TProfileRecord zoe = MakeRecord("Zo\xEB \x8A"
                                              "a\xEFr",
                                              0, "1", "1", "2000");
        TWindowSession session;
        QVERIFY(WriteFileBytes(ProfileFileBytes({jose, zoe}, 10)));
        session.Start();
        const QString joseRow = QString::fromUtf8("Jos\u00e9, Female, 7 Aug 1960");
        const QString zoeRow = QString::fromUtf8("Zo\u00eb \u0160a\u00efr, Female, 1 Jan 2000");
        QCOMPARE(session.Rows(), (QStringList{joseRow, zoeRow}));

        const struct {
            TProfileEntry Entry;
            TProfileRecord Stored;
            QString Row;
        } added[] = {
            {{QString::fromUtf8("\u738b\u82b3"), false, "3", "2", "1990"},
             MakeRecord("\u738B\u82B3", 0, "3", "2", "1990"),
             QString::fromUtf8("\u738b\u82b3, Female, 3 Feb 1990")},
            {{QString::fromUtf8("\u0141ukasz Dvo\u0159\u00e1k"), true, "5", "3", "1985"},
             MakeRecord("\u0141ukasz Dvo\u0159\u00E1k", 1, "5", "3", "1985"),
             QString::fromUtf8("\u0141ukasz Dvo\u0159\u00e1k, Male, 5 Mar 1985")},
            {{QString::fromUtf8("\u039d\u03af\u03ba\u03bf\u03c2 \u03a0\u03b1\u03c0\u03ac\u03c2"),
              true, "1", "1", "1970"},
             MakeRecord("\u039D\u03AF\u03BA\u03BF\u03C2 \u03A0\u03B1\u03C0\u03AC\u03C2", 1, "1",
                        "1", "1970"),
             QString::fromUtf8("\u039d\u03af\u03ba\u03bf\u03c2 \u03a0\u03b1\u03c0\u03ac\u03c2, "
                               "Male, 1 Jan 1970")},
        };
        for (const auto& person : added) {
            const auto run =
                EnterThrough([&] { session.Action("cmCreateProfile").trigger(); }, person.Entry);
            QVERIFY2(!run->Box->Shown, qPrintable(run->Box->Text));
        }
        // By their bytes: J, Z, then the UTF-8 leads C5 (\u0141), CE (\u039d), E7 (\u738b).
        QCOMPARE(session.Rows(),
                 (QStringList{joseRow, zoeRow, added[1].Row, added[2].Row, added[0].Row}));
        QCOMPARE(
            session.FileBytes(),
            ProfileFileBytes({jose, zoe, added[1].Stored, added[2].Stored, added[0].Stored}, 10));

        // The same person typed again, in capitals, is refused.
        const auto again = EnterThrough(
            [&] { session.Action("cmCreateProfile").trigger(); },
            {QString::fromUtf8("\u0141UKASZ DVO\u0158\u00c1K"), true, "05", "3", "1985"});
        QVERIFY(again->Box->Shown);
        QCOMPARE(session.Rows().size(), 5);

        session.Select(added[0].Stored);
        QString heading;
        QVERIFY(
            session.RunReport([&] { session.Action("cmHouseReport").trigger(); },
                              [&](QDialog& dialog) { heading = dialog.accessibleDescription(); }));
        QCOMPARE(heading, added[0].Row);

        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("poppler-utils is not installed (scripts/install-deps.sh test)");
        }
        const QString printed = ExportedText(session);
        for (const QString& row : {joseRow, zoeRow, added[0].Row, added[1].Row, added[2].Row}) {
            QVERIFY2(printed.contains(QStringLiteral("Profile: ") + row), qPrintable(row));
        }
    }
};

QTEST_MAIN(StoredEntriesTest)
#include "StoredEntriesTest.moc"
