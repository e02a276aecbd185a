// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The household's two dialogs: choosing the members by keyboard, and the
// reading's table as a screen reader gets it.
#include "gui/dialogs/HouseholdDialog.h"

#include "core/report/Household.h"
#include "gui/dialogs/HouseholdPicker.h"
#include "gui/widgets/AccessibleStyle.h"
#include "tests/support/qt/ReaderLanguage.h"
#include "tests/support/qt/ReportTestSupport.h"
#include "tests/support/qt/ToolTipShown.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolTip>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Builds two rows more than the eight the picker lets through. The rows differ in the first name
// alone, and Zevo, at index 9, is the one row that the typed letters Ze can find.
QStringList TenListTexts() {
    QStringList texts;
    for (const char* name :
         {"Ann", "Bob", "Cy", "Dee", "Eve", "Fay", "Gus", "Hal", "Ida", "Zevo"}) {
        texts << QStringLiteral("%1 Dodo, Male, 1 Jul 1999").arg(QLatin1String(name));
    }
    return texts;
}

// Gives the ticked rows from top to bottom, whatever order they were ticked in, so a test compares
// against list order and not against its own key presses.
QStringList Ticked(const QListWidget& list) {
    QStringList ticked;
    for (int row = 0; row < list.count(); ++row) {
        if (list.item(row)->checkState() == Qt::Checked) {
            ticked << list.item(row)->text();
        }
    }
    return ticked;
}

// A screen reader's view of the list: each row's name and whether it is ticked.
QStringList SpokenRows(QListWidget& list) {
    // Joins what a reader gets through three separate channels: the row's name, its description
    // and its checked state. A ticked row thus reads as its text, then ": ticked", then ",
    // checked", and a tick missing from one channel shows in the comparison.
    QStringList spoken;
    // Without an interface the loop below does not run and the result is empty, so the caller's
    // comparison fails instead of the test crashing.
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(&list);
    for (int child = 0; access != nullptr && child < access->childCount(); ++child) {
        QAccessibleInterface* row = access->child(child);
        // Children in another role are passed over, so the result holds list rows and nothing
        // else.
        if (row->role() != QAccessible::ListItem) {
            continue;
        }
        spoken << row->text(QAccessible::Name) + QStringLiteral(": ") +
                      row->text(QAccessible::Description) +
                      (row->state().checked ? QStringLiteral(", checked") : QString());
    }
    return spoken;
}

// Qt makes the header cells it hands out anew each time and leaves them to the caller.
QStringList HeaderNames(const QList<QAccessibleInterface*>& cells) {
    QStringList names;
    for (QAccessibleInterface* cell : cells) {
        names << cell->text(QAccessible::Name);
        // Qt deletes an accessible interface by its id, so the cell is registered first to get
        // one. The pointers in the list are dead after this, and a caller must not use the same
        // list twice.
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(cell));
    }
    return names;
}

// The order matters: tests address Ann, Eve and Zed as columns 0, 1 and 2, and
// commandIsOnFromTwoProfiles takes the first few. Ann and Eve share a date and differ in sex,
// which gives kua 1 and kua 8; Zed's year 2999 gives no chart.
const std::vector<TProfileRecord> Household = {MakeRecord("Ann", 1, "1", "7", "1999"),
                                               MakeRecord("Eve", 0, "1", "7", "1999"),
                                               MakeRecord("Zed", 1, "1", "7", "2999")};

} // namespace

// The picker and reading tests build their dialog directly over a plain owner widget. The command
// tests go through a TWindowSession instead, from the command to the picker and on to the reading.
// Each test makes its own windows, so they share nothing but the constant Household.
class HouseholdTest : public QObject {
    Q_OBJECT

private slots:
    void pickerTicksByKeyboardUpToEight();
    void pickerTellsAScreenReaderEachNameAndTick();
    void pickerRowsFitTheirText();
    void readingTableHasHeadersAScreenReaderReads();
    void readingTellsGoodFromBadByColourAndWord();
    void readingOfFourShowsEveryLineWithoutScrolling();
    void pickerOffersEveryPairOfTheTickedToShareABedroom();
    void readingInChineseNamesTheSectorsAndTheDates();
    void commandIsOnFromTwoProfiles();
    void commandReadsTheTickedProfilesInListOrder();
    void commandReadsTheSharedBedroomChosenInThePicker();
};

// One long walk in which every step starts from the ticks and the current row the step before
// left. A key press added or dropped in the middle shifts all that follows.
void HouseholdTest::pickerTicksByKeyboardUpToEight() {
    QWidget owner;
    ShowAndWait(owner);
    const QStringList texts = TenListTexts();
    // The last argument is the row that opens ticked, here row 2. One member is no household yet,
    // so OK starts disabled.
    THouseholdPicker picker(owner, owner, texts, 2);
    picker.show();
    QVERIFY(WaitUntilActive(&picker));
    auto* list = Child<QListWidget>(picker, QStringLiteral("MemberList"));
    auto* ok = Child<QPushButton>(picker, QStringLiteral("OkButton"));
    auto* limit = Child<QLabel>(picker, QStringLiteral("LimitLine"));
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(Ticked(*list), QStringList{texts[2]});
    QVERIFY(!ok->isEnabled());

    // Down and Space tick the next row: two members make a household.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(Ticked(*list), (QStringList{texts[2], texts[3]}));
    QVERIFY(ok->isEnabled());
    // Space again takes the tick back.
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(!ok->isEnabled());

    // Typing a name's first letters finds its row.
    QTest::keyClicks(list, QStringLiteral("Ze"));
    QCOMPARE(list->currentItem()->text(), texts[9]);
    QTest::keyClick(list, Qt::Key_Space);
    QTest::keyClick(list, Qt::Key_Home);
    // Ticks rows 0 to 6 from the top. Row 2 has been ticked since the opening, and Space there
    // would take its tick away, so it is skipped. With row 9 that makes 8 ticks, and the last Down
    // leaves the current row at 7.
    for (int row = 0; row < 7; ++row) {
        if (row != 2) {
            QTest::keyClick(list, Qt::Key_Space);
        }
        QTest::keyClick(list, Qt::Key_Down);
    }
    QCOMPARE(Ticked(*list).size(), 8);
    QVERIFY(limit->text().isEmpty());

    // The ninth tick is taken back and the limit told.
    QCOMPARE(list->currentRow(), 7);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(list->item(7)->checkState(), Qt::Unchecked);
    QCOMPARE(Ticked(*list).size(), 8);
    QCOMPARE(limit->text(), QStringLiteral("A household has at most 8 members."));
    // The refused ninth tick leaves the eight before it standing, so the household is still one
    // that OK can take.
    QVERIFY(ok->isEnabled());
    // Members gives row numbers in rising order: row 9 was ticked before rows 0 to 6 and still
    // comes last.
    const std::vector<std::size_t> chosen = picker.Members();
    QCOMPARE(chosen, (std::vector<std::size_t>{0, 1, 2, 3, 4, 5, 6, 9}));

    // Making room lets the tick stand.
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Space);
    QVERIFY(limit->text().isEmpty());
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(list->item(7)->checkState(), Qt::Checked);
    QCOMPARE(Ticked(*list).size(), 8);

    // Enter is OK.
    QTest::keyClick(list, Qt::Key_Return);
    // The picker was opened with show and not run modally, so its outcome is read from result
    // after it has closed.
    QCOMPARE(picker.result(), int(QDialog::Accepted));
}

// The tick is said twice, in the description and in the checked state, and both must follow each
// change. A picker that set the description once on opening would fail at the first Space.
void HouseholdTest::pickerTellsAScreenReaderEachNameAndTick() {
    QWidget owner;
    ShowAndWait(owner);
    const QStringList texts = TenListTexts().mid(0, 3);
    THouseholdPicker picker(owner, owner, texts, 1);
    picker.show();
    QVERIFY(WaitUntilActive(&picker));
    auto* list = Child<QListWidget>(picker, QStringLiteral("MemberList"));
    QCOMPARE(SpokenRows(*list),
             (QStringList{texts[0] + ": not ticked", texts[1] + ": ticked, checked",
                          texts[2] + ": not ticked"}));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(SpokenRows(*list),
             (QStringList{texts[0] + ": not ticked", texts[1] + ": ticked, checked",
                          texts[2] + ": ticked, checked"}));
    // Space again takes the tick, and what is said of it, back.
    QTest::keyClick(list, Qt::Key_Space);
    QCOMPARE(SpokenRows(*list).last(), texts[2] + ": not ticked");
    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(list);
    QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Members"));
    // The prompt is looked up without an object name, so this takes the label findChild meets
    // first. A label put ahead of it in the picker would be read here instead.
    auto* prompt = picker.findChild<QLabel*>();
    QVERIFY(prompt != nullptr);
    QCOMPARE(prompt->text(), QStringLiteral("Tick the profiles of the household, 2 to 8:"));
}

// As the main window's list: room for accents, descenders and the focus ring,
// and a cut text whole in the row's tool tip.
void HouseholdTest::pickerRowsFitTheirText() {
    QWidget owner;
    ShowAndWait(owner);
    // Sixty wide letters make a text too long for its row. It starts with something that looks
    // like a formatting tag, and the tool tip is expected to give that back letter for letter.
    const QString longText = "<i>" + QString(60, 'W') + ", Female, 2 Feb 1970";
    const QStringList texts = {QString::fromUtf8("Åsa Éja, Female, 14 Jul 1992"), longText};
    THouseholdPicker picker(owner, owner, texts, 0);
    picker.show();
    QVERIFY(WaitUntilActive(&picker));
    auto* list = Child<QListWidget>(picker, QStringLiteral("MemberList"));
    const QFontMetrics metrics = list->fontMetrics();
    // This rectangle is measured from the baseline, so its top is negative. The first text has
    // accents on capitals and a descender, and its ink stands for the tallest a row must hold.
    const QRect ink = metrics.boundingRect(texts[0]);
    const int ring = TAccessibleStyle::FocusRingWidth;
    for (int row = 0; row < list->count(); ++row) {
        const QRect place = list->visualItemRect(list->item(row));
        // The line is taken as centred in the row, and its baseline lies one ascent below the
        // line's top. In a row 30 high from 0, a font 20 high with ascent 16 puts the baseline at
        // 5 + 16 = 21; ink reaching 15 above it starts at 6, which must not be less than the
        // ring's width.
        const int lineTop = place.top() + (place.height() - metrics.height()) / 2;
        QVERIFY(lineTop + metrics.ascent() + ink.top() >= place.top() + ring);
        QVERIFY(lineTop + metrics.ascent() + ink.bottom() <= place.bottom() - ring);
    }
    // visualItemRect answers in the viewport's coordinates, so the pointer is placed on the
    // viewport and not on the list around it.
    const auto toolTip = [list](int row) {
        return ToolTipShownAt(*list->viewport(), list->visualItemRect(list->item(row)).center());
    };
    // A text that fits gets no tool tip, so a tip here means that the row's text was cut.
    QCOMPARE(toolTip(0), QString());
    QCOMPARE(toolTip(1), longText);
    // Tool tips belong to the whole application, so the last one is put away before the next test
    // looks for its own.
    QToolTip::hideText();
}

void HouseholdTest::readingTableHasHeadersAScreenReaderReads() {
    QWidget owner;
    ShowAndWait(owner);
    THouseholdDialog dialog(owner, owner, ComposeHouseholdReading(Household));
    dialog.show();
    QVERIFY(WaitUntilActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Household Reading"));
    auto* table = Child<QTableWidget>(dialog, QStringLiteral("HouseholdTable"));
    QCOMPARE(QApplication::focusWidget(), table);

    QAccessibleInterface* access = QAccessible::queryAccessibleInterface(table);
    QVERIFY(access != nullptr);
    QAccessibleTableInterface* grid = access->tableInterface();
    // Without a table interface the calls below would go through a null pointer, so the test stops
    // here.
    QVERIFY(grid != nullptr);
    QCOMPARE(grid->rowCount(), 8);
    QCOMPARE(grid->columnCount(), 3);
    // Round the compass from North.
    const QStringList directions = {"North", "North East", "East", "South East",
                                    "South", "South West", "West", "North West"};
    const QStringList members = {"Ann", "Eve", "Zed"};
    // The headers are asked for in two ways, from the table by row and column number and from
    // every cell. Each cell must name exactly one row header and one column header.
    for (int row = 0; row < 8; ++row) {
        QCOMPARE(grid->rowDescription(row), directions[row]);
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(grid->columnDescription(column), members[column]);
            // HeaderNames deletes the header cells it is given, so they are fetched afresh for
            // each comparison.
            QAccessibleTableCellInterface* cell = grid->cellAt(row, column)->tableCellInterface();
            QCOMPARE(HeaderNames(cell->rowHeaderCells()), QStringList{directions[row]});
            QCOMPARE(HeaderNames(cell->columnHeaderCells()), QStringList{members[column]});
        }
    }
    // The verdict stands in the cell's own words, so a listener needs no colour. A member without
    // a chart gets words with no verdict in them.
    QCOMPARE(grid->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("Excellent (good)"));
    QCOMPARE(grid->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Spook (bad)"));
    QCOMPARE(grid->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("no chart"));

    // The arrows walk the cells.
    QTest::keyClick(table, Qt::Key_Down);
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentRow(), 1);
    QCOMPARE(table->currentColumn(), 1);

    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("MembersLine"))->text(),
             QStringLiteral("Ann, Male, 1 Jul 1999: Kan (1)\nEve, Female, 1 Jul 1999: Gen (8)\n"
                            "Zed, Male, 1 Jul 2999: no chart (kua 0)"));
    // Zed does not count here. Ann and Eve have no good direction in common, so the line says
    // none.
    QVERIFY(DetailsOf(dialog).startsWith(QStringLiteral("Good for everyone: none\n")));
    QVERIFY(DetailsOf(dialog).endsWith(
        QStringLiteral("\nNo chart (kua 0), so left out of the counts: Zed.")));
}

// The dialog is built but not shown, so colours and column widths must already be right once it is
// constructed.
void HouseholdTest::readingTellsGoodFromBadByColourAndWord() {
    QWidget owner;
    THouseholdDialog dialog(owner, owner, ComposeHouseholdReading(Household));
    auto* table = Child<QTableWidget>(dialog, QStringLiteral("HouseholdTable"));
    // Sets drop repeats: the 16 cells of the two members with a chart must come down to one good
    // colour and one bad one.
    QSet<QRgb> goodColours;
    QSet<QRgb> badColours;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < 2; ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            const bool good = item->text().endsWith(QStringLiteral("(good)"));
            // A cell that carries neither word stops the test here, before its colour is put among
            // the bad ones.
            QVERIFY(good || item->text().endsWith(QStringLiteral("(bad)")));
            (good ? goodColours : badColours) << item->background().color().rgb();
        }
        // Without a chart, neither.
        QCOMPARE(table->item(row, 2)->background().style(), Qt::NoBrush);
    }
    QCOMPARE(goodColours.size(), 1);
    QCOMPARE(badColours.size(), 1);
    QVERIFY(goodColours != badColours);
    // Every cell is whole on the screen, none cut by its column.
    for (int column = 0; column < table->columnCount(); ++column) {
        for (int row = 0; row < table->rowCount(); ++row) {
            QVERIFY(table->columnWidth(column) >=
                    table->fontMetrics().horizontalAdvance(table->item(row, column)->text()));
        }
    }
}

// The table stands right under the members' lines, and the lines under it,
// the door and the bedrooms among them, need no scrolling for four members.
void HouseholdTest::readingOfFourShowsEveryLineWithoutScrolling() {
    QWidget owner;
    ShowAndWait(owner);
    const std::vector<TProfileRecord> four = {MakeRecord("Zevo Dodo", 1, "5", "3", "1960"),
                                              MakeRecord("Mira Dodo", 0, "9", "11", "1962"),
                                              MakeRecord("Kiri Olu", 1, "7", "4", "1985"),
                                              MakeRecord("Anton Vell", 1, "17", "11", "1950")};
    THouseholdDialog dialog(owner, owner, ComposeHouseholdReading(four));
    dialog.show();
    QVERIFY(WaitUntilActive(&dialog));
    auto* members = Child<QLabel>(dialog, QStringLiteral("MembersLine"));
    auto* table = Child<QTableWidget>(dialog, QStringLiteral("HouseholdTable"));
    auto* lines = Child<QPlainTextEdit>(dialog, QStringLiteral("DetailsBox"));
    auto* ok = Child<QPushButton>(dialog, QStringLiteral("OkButton"));
    // The end of the lines is worked out from the height their text needs, not from the label's
    // geometry, since a stretched label would hide a gap inside itself. With the label at 10 and
    // 60 pixels of text, the table must begin by 78.
    const int membersBottom = members->y() + members->heightForWidth(members->width());
    QVERIFY2(
        table->y() - membersBottom <= 8,
        qPrintable(QStringLiteral("%1 pixels above the table").arg(table->y() - membersBottom)));
    // A scroll bar whose maximum is 0 has nothing to scroll, so every row is in view; the box
    // under the table is held to the same.
    QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    QVERIFY(lines->y() >= table->geometry().bottom());
    QVERIFY(ok->y() > lines->geometry().bottom());
    QVERIFY(dialog.rect().contains(ok->geometry()));
    QCOMPARE(lines->verticalScrollBar()->maximum(), 0);
    QVERIFY(lines->toPlainText().contains(QStringLiteral("\nMain door: ")));
    // No shared bedroom was asked for, so each of the four has a line. The line break in the
    // search text makes it count line starts alone.
    QCOMPARE(lines->toPlainText().count(QStringLiteral("\nBedroom for ")), 4);
}

// The pairs follow the ticks; a chosen pair stays while both stay ticked.
void HouseholdTest::pickerOffersEveryPairOfTheTickedToShareABedroom() {
    QWidget owner;
    ShowAndWait(owner);
    const QStringList texts = TenListTexts().mid(0, 4);
    THouseholdPicker picker(owner, owner, texts, 1);
    picker.show();
    QVERIFY(WaitUntilActive(&picker));
    auto* list = Child<QListWidget>(picker, QStringLiteral("MemberList"));
    auto* shared = Child<QComboBox>(picker, QStringLiteral("SharedBedroomBox"));
    const auto offered = [shared] {
        QStringList items;
        for (int at = 0; at < shared->count(); ++at) {
            items << shared->itemText(at);
        }
        return items;
    };
    QCOMPARE(offered(), QStringList{"No one"});
    QVERIFY(!picker.SharedBedroom().has_value());
    // The ticks are set from code here, so the pairs must follow the change of the item itself and
    // not the keys.
    for (int row : {2, 3}) {
        list->item(row)->setCheckState(Qt::Checked);
    }
    // Three ticked members make three pairs, in list order, after the entry for no one.
    QCOMPARE(offered(),
             (QStringList{"No one", texts[1] + " and " + texts[2], texts[1] + " and " + texts[3],
                          texts[2] + " and " + texts[3]}));
    // Chosen by keyboard.
    shared->setFocus(Qt::TabFocusReason);
    // Three steps down from the first entry reach the last of the four.
    QTest::keyClick(shared, Qt::Key_Down);
    QTest::keyClick(shared, Qt::Key_Down);
    QTest::keyClick(shared, Qt::Key_Down);
    QCOMPARE(shared->currentText(), texts[2] + " and " + texts[3]);
    // First and Second are places among the ticked members, not row numbers. Rows 1, 2 and 3 are
    // ticked, so the texts at rows 2 and 3 stand at places 1 and 2; once row 0 is ticked too, they
    // move to 2 and 3.
    QCOMPARE(picker.SharedBedroom()->First, 1u);
    QCOMPARE(picker.SharedBedroom()->Second, 2u);
    // A tick before them moves their places; the pair stays.
    list->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(shared->currentText(), texts[2] + " and " + texts[3]);
    QCOMPARE(picker.SharedBedroom()->First, 2u);
    QCOMPARE(picker.SharedBedroom()->Second, 3u);
    // Taking one of them out leaves no pair chosen.
    list->item(3)->setCheckState(Qt::Unchecked);
    QCOMPARE(shared->currentText(), QStringLiteral("No one"));
    QVERIFY(!picker.SharedBedroom().has_value());
    // Only labels tied to the box are gathered, so the box must have exactly one label that names
    // it.
    QStringList names;
    for (const QLabel* label : picker.findChildren<QLabel*>()) {
        if (label->buddy() == shared) {
            names << label->text();
        }
    }
    QCOMPARE(names, QStringList{"Sharing a bedroom:"});
}

// The table, the members' lines and the lines under them in Simplified
// Chinese: the classical names, the good and bad words, the dates as Chinese
// writes them.
void HouseholdTest::readingInChineseNamesTheSectorsAndTheDates() {
    // Created before the reading is composed and the dialog is built, so both are made in Chinese.
    // It is a named local so that it lives until the test ends.
    const TReaderLanguage chinese(QStringLiteral("zh_CN"));
    QVERIFY(chinese.Loaded);
    QWidget owner;
    ShowAndWait(owner);
    THouseholdDialog dialog(owner, owner, ComposeHouseholdReading(Household));
    dialog.show();
    QVERIFY(WaitUntilActive(&dialog));
    auto* table = Child<QTableWidget>(dialog, QStringLiteral("HouseholdTable"));
    // Its taller font's rows are still whole without scrolling.
    QCOMPARE(table->verticalScrollBar()->maximum(), 0);
    QCOMPARE(table->verticalHeaderItem(0)->text(), QStringLiteral("北"));
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Ann"));
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("伏位（吉）"));
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("五鬼（凶）"));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("无命盘"));
    // The date changes its order to year, month, day, and brackets, commas and colons become full
    // width. The members' names stay as they were entered.
    QCOMPARE(Child<QLabel>(dialog, QStringLiteral("MembersLine"))->text(),
             QStringLiteral("Ann，男，1999年7月1日：坎（1）\nEve，女，1999年7月1日：艮（8）\n"
                            "Zed，男，2999年7月1日：无命盘（命卦 0）"));
    QVERIFY(DetailsOf(dialog).startsWith(QStringLiteral("对所有人都好：无\n")));
    QVERIFY(
        DetailsOf(dialog).endsWith(QStringLiteral("\n无命盘（命卦 0），因此不计入统计：Zed。")));
}

void HouseholdTest::commandIsOnFromTwoProfiles() {
    for (std::size_t count : {0, 1, 2, 3}) {
        // A fresh window for each count, holding the first so many members of Household.
        TWindowSession session(std::vector(Household.begin(), Household.begin() + count));
        QCOMPARE(session.Action("cmHouseholdReport").isEnabled(), count >= 2);
        if (count < 2) {
            // Triggering a disabled action must do nothing at all, so no dialog may come up.
            QVERIFY(!ModalCameDuring([&] { session.Action("cmHouseholdReport").trigger(); }));
        }
    }
}

void HouseholdTest::commandReadsTheTickedProfilesInListOrder() {
    TWindowSession session(Household);
    // Taken before the command runs, to show afterwards that a reading leaves the profile file as
    // it was.
    const QByteArray fileBefore = session.FileBytes();
    session.ClickRow(2);
    QStringList pickerTicked;
    QStringList columns;
    QString details;
    // RunReport takes the step that opens the dialog and the one that drives it. What the dialogs
    // show is copied into locals, because the dialogs are closed by the time it is compared.
    const bool opened = session.RunReport(
        [&] { session.Action("cmHouseholdReport").trigger(); },
        [&](QDialog& picker) {
            auto* list = Child<QListWidget>(picker, QStringLiteral("MemberList"));
            pickerTicked = Ticked(*list);
            // The first row joins the selected third.
            QTest::keyClick(list, Qt::Key_Home);
            QTest::keyClick(list, Qt::Key_Space);
            // The reading comes up after the picker is accepted, so what handles it must be in
            // place before OK is pressed.
            WhenModal([&](QWidget* reading) {
                auto* table = Child<QTableWidget>(*reading, QStringLiteral("HouseholdTable"));
                for (int column = 0; column < table->columnCount(); ++column) {
                    columns << table->horizontalHeaderItem(column)->text();
                }
                details = DetailsOf(*qobject_cast<QDialog*>(reading));
                QTest::mouseClick(Child<QPushButton>(*reading, QStringLiteral("OkButton")),
                                  Qt::LeftButton);
            });
            QTest::mouseClick(Child<QPushButton>(picker, QStringLiteral("OkButton")),
                              Qt::LeftButton);
        });
    QVERIFY(opened);
    QCOMPARE(pickerTicked, QStringList{session.Rows()[2]});
    // The third row was ticked first and the first row joined later, yet the columns follow the
    // list.
    QCOMPARE(columns, (QStringList{"Ann", "Zed"}));
    // Zed has no chart, so everyone means Ann alone, and her four good directions are all named.
    QVERIFY(
        details.startsWith(QStringLiteral("Good for everyone: North, East, South, South East\n")));
    // Nothing written, and the list still takes one row at a time.
    QCOMPARE(session.FileBytes(), fileBefore);
    QCOMPARE(session.List().selectionMode(), QAbstractItemView::SingleSelection);
    // The ticks made in the picker do not come back as a selection in the main list.
    QCOMPARE(session.SelectedRows(), QList<int>{2});
}

// The pair chosen in the picker is the reading's shared bedroom; the others
// keep theirs.
void HouseholdTest::commandReadsTheSharedBedroomChosenInThePicker() {
    const std::vector<TProfileRecord> three = {MakeRecord("Ann", 1, "1", "7", "1999"),
                                               MakeRecord("Bob", 1, "1", "7", "2006"),
                                               MakeRecord("Eve", 0, "1", "7", "1999")};
    TWindowSession session(three);
    session.ClickRow(0);
    QString details;
    QVERIFY(session.RunReport([&] { session.Action("cmHouseholdReport").trigger(); },
                              [&](QDialog& picker) {
                                  auto* list = Child<QListWidget>(picker, "MemberList");
                                  for (int row : {1, 2}) {
                                      list->item(row)->setCheckState(Qt::Checked);
                                  }
                                  auto* shared = Child<QComboBox>(picker, "SharedBedroomBox");
                                  // The entry is found by its text, built from the rows as the
                                  // picker builds it. If the text is not found, the index is -1,
                                  // no pair is chosen and the comparison of the bedrooms fails.
                                  shared->setCurrentIndex(shared->findText(
                                      session.Rows()[0] + " and " + session.Rows()[1]));
                                  WhenModal([&](QWidget* reading) {
                                      details = DetailsOf(*qobject_cast<QDialog*>(reading));
                                      reading->close();
                                  });
                                  QTest::keyClick(list, Qt::Key_Return);
                              }));
    QStringList bedrooms;
    for (const QString& line : details.split('\n')) {
        if (line.startsWith("Bedroom")) {
            bedrooms << line;
        }
    }
    // Three members give two lines, since the shared line stands in place of one for Ann and one
    // for Bob. It ranks each direction for both: North is Excellent for Ann and Health for Bob,
    // East the other way round.
    QCOMPARE(bedrooms,
             (QStringList{"Bedroom shared by Ann and Bob: North (Excellent for Ann, Health for "
                          "Bob), East (Health for Ann, Excellent for Bob), South East (Prosperity "
                          "for Ann, Longevity for Bob), South (Longevity for Ann, Prosperity for "
                          "Bob).",
                          "Bedroom for Eve: North East (Excellent), South West (Prosperity), North "
                          "West (Health), West (Longevity)."}));
}

// Makes the main function with an application object and runs the test slots. The class with
// Q_OBJECT lives in this source file, so its generated moc code has to be included here, after the
// class.
QTEST_MAIN(HouseholdTest)
#include "HouseholdDialogTest.moc"
