// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the house and the numerology dialogs do alike, one row a reading.
#include "core/layout/DialogTemplates.h"
#include "tests/support/qt/ReportTestSupport.h"

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Holds only pointers, so a row costs nothing to pass around, but whatever it points to must
// outlive the test run; the literals and the templates' addresses do.
struct TReportDialogCase {
    const char* Reading;
    const char* Action;
    const char* WindowButton; // the command's button in the main window
    const char* FirstButton;  // the dialog's first reading button
    const TDialogTemplate* Template;
};

const TReportDialogCase ReportDialogs[] = {
    {"house", "cmHouseReport", "HouseReportButton", "SectorButton1002", &HouseReportDialogTemplate},
    {"numerology", "cmNumerologyReport", "NumerologyButton", "TalentButton",
     &NumerologyDialogTemplate},
};

const TProfileRecord Male1999 = MakeRecord("Zevo Dodo", 1, "5", "3", "1999");

} // namespace

Q_DECLARE_METATYPE(const TReportDialogCase*)

class ReportDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void withoutSelectionNothingOpens_data() { AddReadings(); }
    void withoutSelectionNothingOpens();
    void escapeCloseAndOkEndTheDialog_data() { AddReadings(); }
    void escapeCloseAndOkEndTheDialog();

private:
    // Fills the data for both tests from one table, so a new row in ReportDialogs is run by each
    // of them. It stands outside the slots section, otherwise QTest would run it as a test.
    static void AddReadings() {
        QTest::addColumn<const TReportDialogCase*>("report");
        // The loop variable has to be a reference: its address goes into the test data and is read
        // after this function has returned.
        for (const TReportDialogCase& report : ReportDialogs) {
            QTest::newRow(report.Reading) << &report;
        }
    }
};

// Neither the handler itself, nor its menu item, nor its caption-less button.
void ReportDialogsTest::withoutSelectionNothingOpens() {
    QFETCH(const TReportDialogCase*, report);
    TWindowSession session({Male1999});
    const QByteArray fileBefore = session.FileBytes();
    // RunReport tells whether a dialog opened, so all three ways in must give false.
    QVERIFY(!session.RunReport([&] { RunHandlerOf(session.MainWindow(), report->Action); },
                               [](QDialog&) {}, 300));
    QVERIFY(!session.RunReport([&] { session.Action(report->Action).trigger(); }, [](QDialog&) {},
                               300));
    QVERIFY(!session.RunReport(
        [&] { QTest::mouseClick(&session.Button(report->WindowButton), Qt::LeftButton); },
        [](QDialog&) {}, 300));
    // None of the three attempts may have selected the only profile on its own.
    QVERIFY(session.List().selectionModel()->selectedRows().isEmpty());
    QCOMPARE(session.FileBytes(), fileBefore);
}

void ReportDialogsTest::escapeCloseAndOkEndTheDialog() {
    QFETCH(const TReportDialogCase*, report);
    TWindowSession session({Male1999});
    session.Select(Male1999);
    QString opened;
    // The name is copied out while the dialog is open, for the check after it has ended.
    QVERIFY(session.RunReport([&] { session.Action(report->Action).trigger(); },
                              [&](QDialog& dialog) { opened = dialog.objectName(); }));
    // Proves that the command leads to the dialog of its own row before the endings are tried on
    // it.
    QCOMPARE(opened, QString::fromLatin1(report->Template->Name));
    VerifyEveryEndingClosesTheReport(session, report->Action, report->FirstButton);
}

QTEST_MAIN(ReportDialogsTest)
#include "ReportDialogsTest.moc"
