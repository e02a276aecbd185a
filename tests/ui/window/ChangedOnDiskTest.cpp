// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Another program changes TESSIVAR.DB while the main window is open: the next
// save keeps that program's version as a backup, says so once, and saves the
// list the user has been working on.
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/WindowDriver.h"

#include <QDir>
#include <QFile>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

const QString FileName = QString::fromLatin1(ProfileFileName);
const QString BackupName = QStringLiteral("TESSIVAR.DB.bak");

const TProfileRecord Ann = MakeRecord("Ann", 0, "1", "1", "1960");
const TProfileRecord Cy = MakeRecord("Cy", 1, "3", "3", "1980");
const TProfileRecord Dee = MakeRecord("Dee", 0, "4", "4", "1990");

// A program that writes in the same tick of the kernel's file clock as the
// last save leaves the same modification time; one coming later does not.
void WaitForTheNextFileClockTick() {
    struct stat info {};
    if (::stat(ProfileFileName, &info) != 0) {
        return;
    }
    timespec now{};
    for (;;) {
        ::clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > info.st_mtim.tv_sec ||
            (now.tv_sec == info.st_mtim.tv_sec && now.tv_nsec > info.st_mtim.tv_nsec)) {
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

bool ReplaceByRename(const QByteArray& bytes) {
    return WriteFileBytes(bytes, QStringLiteral("other.tmp")) &&
           ::rename("other.tmp", ProfileFileName) == 0;
}

// Over the old bytes, without truncating: the same inode and, here, size.
bool RewriteInPlace(const QByteArray& bytes) {
    const int fd = ::open(ProfileFileName, O_WRONLY);
    const bool written = fd >= 0 && ::write(fd, bytes.data(),
                                            static_cast<std::size_t>(bytes.size())) == bytes.size();
    return ::close(fd) == 0 && written;
}

bool Remove(const QByteArray&) {
    return QFile::remove(FileName);
}

bool WriteTruncating(const QByteArray& bytes) {
    return WriteFileBytes(bytes);
}

} // namespace

// What the other program does to the file, given its version's bytes.
using TChange = bool (*)(const QByteArray&);
Q_DECLARE_METATYPE(TChange)

class ChangedOnDiskTest : public QObject {
    Q_OBJECT

private slots:
    void theOtherVersionIsKeptOnceAndTheListSaved_data() {
        QTest::addColumn<bool>("fileAtStart");
        QTest::addColumn<QByteArray>("otherVersion");
        QTest::addColumn<TChange>("change");
        const QByteArray sameSize = ProfileFileBytes({Cy}, 10);
        QTest::newRow("replaced by rename")
            << true << ProfileFileBytes({Cy, Ann}, 10) << TChange{&ReplaceByRename};
        QTest::newRow("rewritten in place, same size")
            << true << sameSize << TChange{&RewriteInPlace};
        QTest::newRow("rewritten with another size")
            << true << QByteArray("not a profile file") << TChange{&WriteTruncating};
        QTest::newRow("appeared after a start without one")
            << false << ProfileFileBytes({Cy}, 10) << TChange{&WriteTruncating};
        QTest::newRow("vanished: nothing to keep") << true << QByteArray() << TChange{&Remove};
    }

    void theOtherVersionIsKeptOnceAndTheListSaved() {
        QFETCH(bool, fileAtStart);
        QFETCH(QByteArray, otherVersion);
        QFETCH(TChange, change);
        const bool vanished = otherVersion.isEmpty();
        TWindowSession session;
        if (fileAtStart) {
            QVERIFY(WriteFileBytes(ProfileFileBytes({Ann}, 10)));
        }
        session.Start();
        const QStringList rowsAtStart = session.Rows();

        WaitForTheNextFileClockTick();
        QVERIFY(change(otherVersion));
        const auto create = [&session] {
            QTest::mouseClick(&session.Button("CreateButton"), Qt::LeftButton);
        };
        const auto first = EnterThrough(create, {"Dee", false, "4", "4", "1990"});
        QCOMPARE(first->Box->Shown, !vanished);
        if (!vanished) {
            QCOMPARE(first->Box->Title, QStringLiteral("Data error"));
            QCOMPARE(first->Box->Icon, QMessageBox::Warning);
            QCOMPARE(first->Box->Parent, static_cast<QWidget*>(&session.MainWindow()));
            QCOMPARE(first->Box->Text,
                     QStringLiteral("TESSIVAR.DB had been changed by another program. Its version "
                                    "was kept as %1/TESSIVAR.DB.bak.")
                         .arg(QDir(PathText(session.Dir)).canonicalPath()));
            QCOMPARE(FileBytes(BackupName), otherVersion);
        }
        // The list stays the one the user has been working on.
        const std::vector<TProfileRecord> saved =
            fileAtStart ? std::vector{Ann, Dee} : std::vector{Dee};
        QCOMPARE(session.Rows(), rowsAtStart + QStringList{"Dee, Female, 4 Apr 1990"});
        QCOMPARE(FileBytes(), ProfileFileBytes(saved, 10));

        // Once: the program's own file is the one the next save replaces.
        const auto second = EnterThrough(create, {"Eve", false, "5", "5", "1995"});
        QVERIFY(!second->Box->Shown);
        QStringList expectedFiles{FileName};
        if (!vanished) {
            expectedFiles << BackupName;
            QCOMPARE(FileBytes(BackupName), otherVersion);
        }
        QCOMPARE(QDir(PathText(session.Dir)).entryList(QDir::Files), expectedFiles);
    }

    // A create whose save failed leaves the change to Exit's retry; when the
    // retry keeps another program's version, Exit says so as the window would.
    void exitsRetrySaysWhenItKeepsAnotherVersion() {
        TWindowSession session;
        QVERIFY(WriteFileBytes(ProfileFileBytes({Ann}, 10)));
        session.Start();
        {
            TFileSizeLimit limit(100);
            const auto failed = EnterThrough(
                [&session] { QTest::mouseClick(&session.Button("CreateButton"), Qt::LeftButton); },
                {"Dee", false, "4", "4", "1990"});
            QVERIFY(failed->Box->Shown);
        }
        const QByteArray other = ProfileFileBytes({Cy, Ann}, 10);
        QVERIFY(ReplaceByRename(other));
        const auto told = AnswerMessageBox(QMessageBox::Ok);
        QVERIFY(session.MainWindow().close());
        StopAnswering(*told);
        QVERIFY(told->Shown);
        QCOMPARE(told->Title, QStringLiteral("Data error"));
        QCOMPARE(told->Text, QStringLiteral("TESSIVAR.DB had been changed by another program. Its "
                                            "version was kept as %1/TESSIVAR.DB.bak.")
                                 .arg(QDir(PathText(session.Dir)).canonicalPath()));
        QCOMPARE(FileBytes(BackupName), other);
        QCOMPARE(FileBytes(), ProfileFileBytes({Ann, Dee}, 10));
    }
};

QTEST_MAIN(ChangedOnDiskTest)
#include "ChangedOnDiskTest.moc"
