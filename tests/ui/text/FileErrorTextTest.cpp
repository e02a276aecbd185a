// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one place file refusals become words: what was done, the file's full
// path, and why, the program's own reasons in its own words.
#include "gui/text/FileErrorText.h"

#include <QDir>
#include <QTest>
#include <cerrno>
#include <cstring>

using namespace tessivar;

// Checks the two functions that put a file refusal into words. One pair of test functions sends an
// operation, a path and an error code through FileErrorText and compares the whole sentence; the
// other asks FileReasonText only for the reason, given the file that was asked for. Each _data
// function fills a table, and the function of the same name then runs once per row. Enum values
// travel as int and are cast back before the call.
class FileErrorTextTest : public QObject {
    Q_OBJECT

private slots:
    void saysWhatWasDoneToWhichFileAndWhy_data() {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("problem"); // 0: errno below
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("text");
        QTest::newRow("read-only")
            << int(TFileOperation::Save) << "/data/TESSIVAR.DB" << int(TFileProblem::ReadOnlyFile)
            << 0 << "Cannot save /data/TESSIVAR.DB: the file is read-only";
        QTest::newRow("pipe") << int(TFileOperation::Save) << "/data/TESSIVAR.DB"
                              << int(TFileProblem::NotRegularFile) << 0
                              << "Cannot save /data/TESSIVAR.DB: it is not a regular file";
        // The system's own wording is asked of strerror at run time, so the row holds whatever
        // text the platform gives for EACCES.
        QTest::newRow("denied") << int(TFileOperation::Save) << "/data/TESSIVAR.DB" << 0 << EACCES
                                << QStringLiteral("Cannot save /data/TESSIVAR.DB: %1")
                                       .arg(QString::fromLocal8Bit(std::strerror(EACCES)));
        QTest::newRow("full disk")
            << int(TFileOperation::WriteTemporary) << "/data/TESSIVAR.DB" << 0 << ENOSPC
            << QStringLiteral("Cannot write the temporary file for /data/TESSIVAR.DB: %1")
                   .arg(QString::fromLocal8Bit(std::strerror(ENOSPC)));
        // The path cleans to the current directory: "sub/.." cancels out and both dots vanish.
        // Both values go into one arg() call, so a "%2" inside the directory's name would not be
        // filled again.
        QTest::newRow("relative path made full")
            << int(TFileOperation::FlushDirectory) << "./sub/../." << 0 << EIO
            << QStringLiteral("Cannot flush the directory %1: %2")
                   .arg(QDir::currentPath(), QString::fromLocal8Bit(std::strerror(EIO)));
    }

    void saysWhatWasDoneToWhichFileAndWhy() {
        QFETCH(int, operation);
        QFETCH(QString, path);
        QFETCH(int, problem);
        QFETCH(int, error);
        QFETCH(QString, text);
        // A problem of 0 selects errno, so a TFileProblem whose value is 0 could not be tested
        // through this table.
        const std::error_code code =
            problem != 0 ? ProblemError(static_cast<TFileProblem>(problem)) : SystemError(error);
        QCOMPARE(FileErrorText({static_cast<TFileOperation>(operation), path.toStdString(), code}),
                 text);
    }

    // The why of a refusal of the file at "/home/ann/TESSIVAR.DB".
    void namesTheLinkAnotherUserMadeWhereItIsNotTheFileItself_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("text");
        QTest::newRow("the file is the other's link")
            << "/home/ann/TESSIVAR.DB" << int(TFileProblem::UntrustedLink)
            << "it is a link that another user made";
        // The link's path differs from the file asked for, so the reason names it, with "/./"
        // cleaned away.
        QTest::newRow("the file is this user's link to the other's")
            << "/srv/shared/./TESSIVAR.DB" << int(TFileProblem::UntrustedLink)
            << "it leads through /srv/shared/TESSIVAR.DB, a link that another user made";
        // The path differs here too, but only the link reason speaks of another path; this one
        // leaves it out.
        QTest::newRow("another reason, of another path")
            << "/srv/shared/TESSIVAR.DB" << int(TFileProblem::ReadOnlyFile)
            << "the file is read-only";
    }

    void namesTheLinkAnotherUserMadeWhereItIsNotTheFileItself() {
        QFETCH(QString, path);
        QFETCH(int, problem);
        QFETCH(QString, text);
        // The operation is the same for every row and appears in none of the expected reasons.
        const TFileError reason{TFileOperation::FollowLink, path.toStdString(),
                                ProblemError(static_cast<TFileProblem>(problem))};
        QCOMPARE(FileReasonText(reason, "/home/ann/TESSIVAR.DB"), text);
    }
};

QTEST_MAIN(FileErrorTextTest)
#include "FileErrorTextTest.moc"
