// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Both report dialogs worked with the keyboard alone: the Tab chain, the
// arrows through the buttons as drawn, Enter, and what a screen reader is told.
#include "tests/support/qt/ReportTestSupport.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// The 1 makes the record male and the strings are day, month and year, which the dialog's
// description below gives as "Male, 5 Mar 1999".
const TProfileRecord Male1999 = MakeRecord("Zevo Dodo", 1, "5", "3", "1999");

// Row by row from North West, as drawn.
const QStringList Compass = {"SectorButton1002", "SectorButton1003", "SectorButton1004",
                             "SectorButton1005", "SectorButton1006", "SectorButton1007",
                             "SectorButton1008", "SectorButton1009", "SectorButton1010"};
// Runs parallel to Compass: the same index must mean the same cell in both. Index 4, for example,
// is SectorButton1006 and the centre.
const QStringList Directions = {"North West",       "North", "North East", "West",
                                "Centre: your kua", "East",  "South West", "South",
                                "South East"};

struct TReport {
    const char* Action;
    QStringList Buttons; // in reading order
};

// Copies Compass, so it has to stay below it: objects in one source file are constructed in the
// order they are written.
const TReport House{"cmHouseReport", Compass};
const TReport Numerology{"cmNumerologyReport", {"TalentButton", "LifeButton"}};

// Gives an empty string when nothing has the focus or when it is in another window, so a
// comparison with a button's name fails there instead of reading a null pointer.
QString FocusName(const QDialog& dialog) {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && focus->window() == &dialog ? focus->objectName() : QString();
}

// The names the focus takes after each Tab, starting where the dialog put it.
QStringList TabChain(QDialog& dialog, int steps) {
    // The starting place counts as the first name, so the list has one entry more than there are
    // steps.
    QStringList seen{FocusName(dialog)};
    for (int i = 0; i < steps; ++i) {
        // The focused widget is asked for anew at each step, because the Tab before has moved the
        // focus. Something must have the focus when the chain starts.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << FocusName(dialog);
    }
    return seen;
}

// Runs a report for the one stored profile, selected as the user does it.
void WithReport(const TReport& report, const std::function<void(QDialog&)>& inspect) {
    // Each call has a window of its own, so no focus or reading carries over from one test row to
    // the next. A failing QCOMPARE inside inspect leaves only that function, not the test that
    // called WithReport; the failure is recorded all the same.
    TWindowSession session({Male1999});
    session.Select(Male1999);
    QVERIFY(session.RunReport([&] { session.Action(report.Action).trigger(); }, inspect));
}

} // namespace

// Lets QTest keep a whole TReport by value in a data column and QFETCH take it out again.
Q_DECLARE_METATYPE(TReport)

class ReportKeysTest : public QObject {
    Q_OBJECT

private slots:
    void tabRunsThroughButtonsDetailsAndOk_data() {
        QTest::addColumn<TReport>("report");
        QTest::newRow("house") << House;
        QTest::newRow("numerology") << Numerology;
    }

    // A Tab in the details box leaves it rather than going into the reading;
    // Print and Save as PDF come after the template's controls.
    void tabRunsThroughButtonsDetailsAndOk() {
        QFETCH(TReport, report);
        WithReport(report, [&](QDialog& dialog) {
            // Taken before the first key, to show afterwards that walking the chain neither
            // pressed a reading button nor typed into the box.
            const QString before = DetailsOf(dialog);
            // The first button stands at the end again, which proves that the chain closes. For
            // the house this makes 9 + 5 = 14 names, for the numerology 2 + 5 = 7.
            const QStringList expected =
                report.Buttons + QStringList{"DetailsBox", "OkButton", "PrintButton",
                                             "SavePdfButton", report.Buttons.front()};
            // One Tab fewer than there are names, since TabChain lists the starting place too: 13
            // for the house, 6 for the numerology.
            QCOMPARE(TabChain(dialog, static_cast<int>(expected.size()) - 1), expected);
            QCOMPARE(DetailsOf(dialog), before);
            // The focus is back on the first button here, so one step backwards has to wrap round
            // to the last control.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(FocusName(dialog), QStringLiteral("SavePdfButton"));
        });
    }

    // Makes 9 cells times 4 keys, 36 rows, each with a dialog of its own.
    void arrowsMoveThroughTheCompassAsDrawn_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        // The order up, down, left, right must match that of neighbours below, as k indexes both.
        const std::pair<int, const char*> keys[] = {{Qt::Key_Up, "Up"},
                                                    {Qt::Key_Down, "Down"},
                                                    {Qt::Key_Left, "Left"},
                                                    {Qt::Key_Right, "Right"}};
        // Cell by cell the neighbour each way; an edge keeps the focus.
        for (int cell = 0; cell < 9; ++cell) {
            const int row = cell / 3;
            const int column = cell % 3;
            // Cell 2, North East, has row 0 and column 2: Up stays at 2, Down gives 5, Left gives
            // 1 and Right stays at 2. Without the column check Right would run on to cell 3, West,
            // in the next row.
            const int neighbours[] = {row > 0 ? cell - 3 : cell, row < 2 ? cell + 3 : cell,
                                      column > 0 ? cell - 1 : cell, column < 2 ? cell + 1 : cell};
            for (int k = 0; k < 4; ++k) {
                QTest::addRow("%s %s", qPrintable(Directions[cell]), keys[k].second)
                    << cell << keys[k].first << neighbours[k];
            }
        }
    }

    void arrowsMoveThroughTheCompassAsDrawn() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        WithReport(House, [&](QDialog& dialog) {
            auto* start = Child<QPushButton>(dialog, Compass[from]);
            // The focus is set directly rather than reached by arrows, so a wrong step shows up
            // only in the row for that cell and key.
            start->setFocus();
            // The key travels through the data column as an int and is turned back here.
            QTest::keyClick(start, static_cast<Qt::Key>(key));
            QCOMPARE(FocusName(dialog), Compass[to]);
        });
    }

    void arrowsMoveBetweenTheTwoNumbers() {
        WithReport(Numerology, [&](QDialog& dialog) {
            QCOMPARE(FocusName(dialog), QStringLiteral("TalentButton"));
            // Each step starts where the one before left the focus, so the order matters. Up and
            // Left hold at the first button, the second Down and Right hold at the last, and the
            // final Up shows the way back.
            const std::pair<Qt::Key, const char*> steps[] = {
                {Qt::Key_Up, "TalentButton"},  {Qt::Key_Left, "TalentButton"},
                {Qt::Key_Down, "LifeButton"},  {Qt::Key_Down, "LifeButton"},
                {Qt::Key_Right, "LifeButton"}, {Qt::Key_Up, "TalentButton"}};
            for (const auto& [key, expected] : steps) {
                QTest::keyClick(QApplication::focusWidget(), key);
                QCOMPARE(FocusName(dialog), QString::fromLatin1(expected));
            }
        });
    }

    // The three rows cover an outer sector, the centre, which gives the reading of the kua itself,
    // and a number button of the other dialog.
    void enterPressesTheFocusedButtonAndIsOkElsewhere_data() {
        QTest::addColumn<TReport>("report");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("readingStart");
        QTest::newRow("sector") << House << "SectorButton1009"
                                << "This is your Longevity sector.";
        QTest::newRow("centre") << House << "SectorButton1006"
                                << "You belong to the Kan (1)";
        QTest::newRow("number") << Numerology << "LifeButton"
                                << "Life Number: ";
    }

    void enterPressesTheFocusedButtonAndIsOkElsewhere() {
        QFETCH(TReport, report);
        QFETCH(QString, button);
        QFETCH(QString, readingStart);
        // Both flags start as false and the texts empty, so the checks after the dialog fail if
        // the inspection never ran or left early.
        bool stayedOpen = false;
        QString reading;
        QString notice;
        bool acceptedFromDetails = false;
        WithReport(report, [&](QDialog& dialog) {
            auto* pressed = Child<QPushButton>(dialog, button);
            pressed->setFocus();
            QTest::keyClick(pressed, Qt::Key_Return);
            // Return on a reading button must press that button and not end the dialog as OK
            // would.
            stayedOpen = dialog.isVisible();
            reading = DetailsOf(dialog);
            // What a screen reader is told while the focus stays on the button.
            for (QWidget* child : dialog.findChildren<QWidget*>()) {
                // Not every widget need have an interface, hence the null check. A visible child
                // with the notification role is what counts; if there is none, notice stays empty
                // and the comparison with the reading fails.
                QAccessibleInterface* access = QAccessible::queryAccessibleInterface(child);
                if (access != nullptr && access->role() == QAccessible::Notification &&
                    child->isVisible()) {
                    notice = access->text(QAccessible::Name);
                }
            }
            // The new reading must not draw the focus away, or the user would lose the place among
            // the buttons.
            QCOMPARE(FocusName(dialog), button);
            auto* details = Child<QPlainTextEdit>(dialog, "DetailsBox");
            details->setFocus();
            QTest::keyClick(details, Qt::Key_Return);
            // Being closed is not enough: Escape closes a dialog too, but with Rejected as the
            // result. Return in the details box has to count as OK.
            acceptedFromDetails = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
        });
        QVERIFY(stayedOpen);
        QVERIFY2(reading.startsWith(readingStart), qPrintable(reading));
        // The whole reading has to be announced, not just the beginning checked above.
        QCOMPARE(notice, reading);
        QVERIFY(acceptedFromDetails);
    }

    // Each sector button names its direction, which only the painting shows;
    // the dialog names its profile.
    void screenReaderHearsDirectionsAndProfile() {
        WithReport(House, [&](QDialog& dialog) {
            QStringList described;
            // Collected in the order of Compass, so a single comparison with Directions also
            // catches two descriptions that have changed places.
            for (const QString& name : Compass) {
                described << Child<QPushButton>(dialog, name)->accessibleDescription();
            }
            QCOMPARE(described, Directions);
            QCOMPARE(dialog.accessibleDescription(), QStringLiteral("Zevo Dodo, Male, 5 Mar 1999"));
            QCOMPARE(Child<QPlainTextEdit>(dialog, "DetailsBox")->accessibleName(),
                     QStringLiteral("Details"));
        });
        WithReport(Numerology, [&](QDialog& dialog) {
            QCOMPARE(dialog.accessibleDescription(), QStringLiteral("Zevo Dodo, Male, 5 Mar 1999"));
            QCOMPARE(Child<QPlainTextEdit>(dialog, "DetailsBox")->accessibleName(),
                     QStringLiteral("Details"));
        });
    }
};

QTEST_MAIN(ReportKeysTest)
#include "ReportKeysTest.moc"
