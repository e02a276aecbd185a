// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start-up step that keeps the profile file to one process, in the
// program's own event loop: a later start brings the main window forward,
// and a start that finds the file held and gets no answer says so in a box.
#include "app/SingleInstance.h"

#include "app/MainWindow.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileFileLock.h"
#include "tests/support/qt/ModalWatch.h"

#include <QDir>
#include <atomic>
#include <chrono>
#include <thread>

using namespace tessivar;
using namespace tessivar::testing;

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
};

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstanceTest.moc"
