// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ProfileDialog.h"

#include "core/layout/DialogTemplates.h"
#include "core/profile/FieldText.h"
#include "core/profile/ProfileRecord.h"
#include "gui/dialogs/ValidatingEdits.h"
#include "gui/text/Cp1252.h"
#include "gui/widgets/ModalResult.h"
#include "gui/widgets/TemplateLayout.h"
#include "tests/support/qt/ModalWatch.h"

#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStyle>
#include <QWindow>
#include <cstring>
#include <functional>
#include <string>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// The messages are compared word for word, so a change in the dialog's wording has to be made here
// too.
const QString NameMissing = QStringLiteral("Please enter a name.");
// What a refused character's message says after it.
const QString NameAllows = QStringLiteral(" A name may hold letters, accented ones too, digits, "
                                          "blanks, full stops, hyphens and apostrophes.");
// A comma with the code U+002C gives: Invalid character in Name: "," (U+002C). and then what a
// name allows. Both places are filled in one pass, so a refused character cannot be mistaken for a
// place marker.
QString NameCharacterMessage(const QString& character, const char* code) {
    return QStringLiteral("Invalid character in Name: \"%1\" (%2).").arg(character, code) +
           NameAllows;
}
const QString DayMessage = QStringLiteral("Invalid Date: Day field must be Numeric (1 to 31)!");
const QString MonthMessage = QStringLiteral("Invalid Date: Month field must be Numeric (1 to 12)!");
const QString YearMessage = QStringLiteral("Invalid Date: Year field be Numeric (1000-9999)!");

// The starting point for a new profile: every field zero, and Male set, because the dialog is
// expected to open with Male on.
TProfileRecord NewProfileRecord() {
    TProfileRecord record{};
    record.Male = 1;
    return record;
}

// A stored-looking record with a non-zero byte in every place the dialog must
// leave alone, and a known tail behind each text.
TProfileRecord StoredRecord() {
    TProfileRecord record;
    auto* bytes = reinterpret_cast<unsigned char*>(&record);
    for (std::size_t i = 0; i < sizeof record; ++i) {
        // The values run from 0xA0 to 0xBE and start over after 31 bytes, so none is zero and
        // neighbours differ. A stray zero, or a byte copied to the next place, shows up in
        // SameBytes.
        bytes[i] = static_cast<unsigned char>(0xA0 + i % 31);
    }
    // The texts go in over the pattern, so the bytes behind them stay non-zero. Later tests count
    // on this name: a shorter one leaves part of Jonathan behind its NUL.
    StoreFieldText(record.Name, "Jonathan");
    record.Male = 0;
    record.Female = 1;
    StoreFieldText(record.Day, "07");
    StoreFieldText(record.Month, "8");
    StoreFieldText(record.Year, "1960");
    StoreFieldText(record.ListText, "Jonathan, Female, 07 Aug 1960");
    return record;
}

QLineEdit* Edit(QWidget* dialog, const char* name) {
    return Child<QLineEdit>(dialog, name);
}

// Key by key, as a keyboard would; QTest's own typing knows only ASCII.
void Type(QWidget* widget, const QString& text) {
    // Goes through the text one 16-bit unit at a time, so it suits characters that fit in one.
    // Longer ones are brought in through the clipboard, in pastedNamesAreCheckedAsTyped.
    for (QChar c : text) {
        // Key_unknown serves as the mark for ASCII, which QTest can type itself. For the rest the
        // key is the code of the capital letter, and the event's text carries the letter as
        // written.
        const auto key = c.unicode() < 0x80 ? Qt::Key_unknown : Qt::Key(c.toUpper().unicode());
        if (key == Qt::Key_unknown) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        // sendEvent delivers at once, so each letter is in the edit before the next is made.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Clears the edit with a key as a user would, then types, so the edit's length limit applies. An
// empty text simply leaves the edit empty.
void Retype(QLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    Type(edit, text);
}

void TypeFields(QWidget* dialog, const QString& name, const QString& day, const QString& month,
                const QString& year) {
    Retype(Edit(dialog, "NameEdit"), name);
    Retype(Edit(dialog, "DayEdit"), day);
    Retype(Edit(dialog, "MonthEdit"), month);
    Retype(Edit(dialog, "YearEdit"), year);
}

void ClickOk(QWidget* dialog) {
    QTest::mouseClick(Child<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
}

// Compares the whole record, with the bytes behind each NUL and the list text. Comparing the texts
// field by field would miss a write into those places.
bool SameBytes(const TProfileRecord& a, const TProfileRecord& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// Most tests go through Run, which opens the dialog on a record, lets a callback drive it and
// hands back the result and the record. The callback does the typing and clicking; what was stored
// is compared afterwards. The owner window is shared by all the tests, while records and dialogs
// are made anew in each.
class ProfileDialogTest : public QObject {
    Q_OBJECT

    QWidget Owner; // stands in for the main window's client area

    // Runs the dialog modally on `record` and puts what it gives back into
    // `record`; `act` drives it from inside. A
    // failed check returns from `act` early: the dialog is then cancelled so
    // the test ends instead of hanging.
    int Run(TProfileRecord& record, std::function<void(QDialog*)> act) {
        TProfileDialog dialog(Owner, record);
        // Set up before the dialog runs, because RunModal does not return until the dialog is
        // closed.
        WhenModal([act](QWidget* modal) {
            auto* dialog = qobject_cast<QDialog*>(modal);
            act(dialog);
            // A callback may leave the dialog open on purpose: tests that only look at a reopened
            // record, or whose input is refused, end here as cancelled.
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        const int result = RunModal(dialog);
        // Copied back after a cancel as well, so the tests of cancelling see what the dialog holds
        // and not merely an untouched argument.
        record = dialog.Record();
        return result;
    }

private slots:
    // Runs once before the other tests. The owner must be on screen at a known place, since the
    // dialog's position is measured from it.
    void initTestCase() {
        Owner.setGeometry(100, 80, 632, 433);
        Owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&Owner));
    }

    void laysOutEveryControlAtItsTemplatePlaceInTemplateOrder() {
        TProfileRecord record = NewProfileRecord();
        TProfileDialog dialog(Owner, record);
        QCOMPARE(dialog.objectName(), QStringLiteral("CreateProfileDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Create a New Profile"));
        QCOMPARE(dialog.size(), QSize(284, 202));
        // The dialog opens 60 pixels right of and below the corner of the owner's area; the sum is
        // in screen coordinates.
        QCOMPARE(dialog.geometry().topLeft(), Owner.mapToGlobal(QPoint(60, 60)));

        QList<QWidget*> controls;
        // Qt lists children in the order they were created, so this also checks that the controls
        // are made in template order. Children that are not widgets are left out.
        for (QObject* child : dialog.children()) {
            if (auto* widget = qobject_cast<QWidget*>(child)) {
                controls.append(widget);
            }
        }
        const auto& expected = CreateProfileDialogTemplate.Controls;
        // Compared first, so that the loop below cannot index past the controls found.
        QCOMPARE(controls.size(), static_cast<qsizetype>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            QWidget* control = controls[static_cast<qsizetype>(i)];
            QCOMPARE(control->geometry(), ToPixels(expected[i]));
            // Stays empty for a control that is neither button, label nor group box. The template
            // entry of an edit must therefore have an empty text too.
            QString text;
            if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                text = button->text();
            } else if (auto* label = qobject_cast<QLabel*>(control)) {
                text = label->text();
            } else if (auto* box = qobject_cast<QGroupBox*>(control)) {
                text = box->title();
            }
            QCOMPARE(text, QString::fromLatin1(expected[i].Text.Text));
        }
        QCOMPARE(controls[0]->objectName(), QStringLiteral("NameEdit"));
        // The four edits stand at these places in the template, so moving a control in the
        // template means changing the numbers.
        for (qsizetype edit : {0, 3, 4, 5}) {
            QVERIFY(qobject_cast<TValidatingEdit*>(controls[edit]));
        }
        // This limit counts characters. A name also has a limit in bytes, checked on OK, since
        // some letters take more than one.
        QCOMPARE(Edit(&dialog, "NameEdit")->maxLength(), 80);
        QCOMPARE(Edit(&dialog, "DayEdit")->maxLength(), 2);
        QCOMPARE(Edit(&dialog, "MonthEdit")->maxLength(), 2);
        QCOMPARE(Edit(&dialog, "YearEdit")->maxLength(), 4);
        QVERIFY(Child<QPushButton>(&dialog, "OkButton")->isDefault());
        QVERIFY(Child<QGroupBox>(&dialog, "GenderBox"));
    }

    // A line edit scrolls a text that does not fit; then the cursor at the end
    // lies less than the text's width from the cursor at the start.
    void narrowDateEditsShowTheirWholeText_data() {
        QTest::addColumn<qreal>("pointSize");
        // Zero stands for leaving the application's font alone.
        QTest::newRow("default font") << 0.0;
        QTest::newRow("large desktop font") << 14.0;
    }

    void narrowDateEditsShowTheirWholeText() {
        QFETCH(qreal, pointSize);
        const QFont appFont = QApplication::font();
        if (pointSize > 0) {
            QFont large = appFont;
            large.setPointSizeF(pointSize);
            QApplication::setFont(large);
        }
        // Puts the font back however the test ends, including a failed check that returns early,
        // so later tests do not run in the large font. The font is declared before the guard and
        // so outlives it.
        const auto restoreFont = qScopeGuard([&appFont] { QApplication::setFont(appFont); });
        TProfileRecord record = StoredRecord();
        // The three texts fill their edits to the length limit, two, two and four characters.
        StoreFieldText(record.Day, "28");
        StoreFieldText(record.Month, "12");
        StoreFieldText(record.Year, "1999");
        TProfileDialog dialog(Owner, record);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        for (const char* name : {"DayEdit", "MonthEdit", "YearEdit"}) {
            QLineEdit* edit = Edit(&dialog, name);
            const auto cursorX = [edit](int position) {
                edit->setCursorPosition(position);
                edit->grab(); // the scroll offset is settled when the edit paints
                return edit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left();
            };
            const int start = cursorX(0);
            const int end = cursorX(static_cast<int>(edit->text().size()));
            // With nothing scrolled, the cursor travels the full width of the text. If a text 30
            // pixels wide had only 24 to show in, the edit would scroll and the distance would
            // come out short.
            QCOMPARE(end - start, edit->fontMetrics().horizontalAdvance(edit->text()));
        }
        const TTempDir pictures;
        const QString picture = FilePathText(
            pictures,
            QStringLiteral("tessivar-profile-dialog-%1.png").arg(QTest::currentDataTag()));
        QVERIFY(dialog.grab().save(picture));
    }

    void createOpensEmptyWithMaleOn() {
        TProfileRecord record = NewProfileRecord();
        // Shows that the callback ran at all; without it, a dialog that did not come up would skip
        // every check inside and the test would pass.
        bool seen = false;
        Run(record, [&](QDialog* dialog) {
            seen = true;
            for (const char* name : {"NameEdit", "DayEdit", "MonthEdit", "YearEdit"}) {
                QVERIFY2(Edit(dialog, name)->text().isEmpty(), name);
            }
            QVERIFY(Child<QRadioButton>(dialog, "MaleButton")->isChecked());
            QVERIFY(!Child<QRadioButton>(dialog, "FemaleButton")->isChecked());
            dialog->reject();
        });
        QVERIFY(seen);
    }

    // The date boxes show their order while empty, whole; a hint is never taken for
    // text: with only the day's hint showing, OK refuses the day, and a date
    // typed over the hints is stored as typed, nothing of the hints with it.
    void dateBoxesShowTheirOrderWhileEmpty() {
        const QList<std::pair<const char*, QString>> hints = {
            {"NameEdit", QString()},
            {"DayEdit", QStringLiteral("DD")},
            {"MonthEdit", QStringLiteral("MM")},
            {"YearEdit", QStringLiteral("YYYY")},
        };
        TProfileRecord record = NewProfileRecord();
        const int result = Run(record, [&](QDialog* dialog) {
            for (const auto& [name, hint] : hints) {
                QLineEdit* edit = Edit(dialog, name);
                QCOMPARE(edit->placeholderText(), hint);
                // Whole, not cut to "...": QLineEdit's text area lies inside
                // its frame and a margin of 2 pixels each side.
                const int frame =
                    edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit);
                // For an edit 40 pixels wide with a frame of 2, the hint has 40 - 2 * (2 + 2) = 32
                // pixels.
                QVERIFY2(edit->fontMetrics().horizontalAdvance(hint) <=
                             edit->width() - 2 * (frame + 2),
                         name);
            }
            // With the name filled in, OK gets past it and stops at the day, although the box
            // shows DD.
            Retype(Edit(dialog, "NameEdit"), QStringLiteral("Ann"));
            // Set before the click: the message box is modal, so the click does not return until
            // something answers it.
            auto seen = AnswerMessageBox(QMessageBox::Ok);
            ClickOk(dialog);
            QVERIFY(seen->Shown);
            QCOMPARE(seen->Text, DayMessage);
            TypeFields(dialog, QStringLiteral("Ann"), QStringLiteral("5"), QStringLiteral("3"),
                       QStringLiteral("1960"));
            ClickOk(dialog);
        });
        QCOMPARE(result, int{ResultOk});
        TProfileRecord expected = NewProfileRecord();
        for (const auto& [field, text] : {std::pair{expected.Name, "Ann"},
                                          {expected.Day, "5"},
                                          {expected.Month, "3"},
                                          {expected.Year, "1960"}}) {
            // The expected record began as zeros, so copying the text with its NUL gives every
            // byte the dialog should leave.
            std::strcpy(field, text);
        }
        QVERIFY(SameBytes(record, expected));
    }

    void editOpensWithTheStoredTextsAndFlags_data() {
        QTest::addColumn<int>("male");
        QTest::addColumn<int>("female");
        QTest::newRow("male") << 1 << 0;
        QTest::newRow("female") << 0 << 1;
        // A stored record may have neither flag set. The dialog must show that as it is and not
        // fall back to Male.
        QTest::newRow("neither") << 0 << 0;
    }

    void editOpensWithTheStoredTextsAndFlags() {
        QFETCH(int, male);
        QFETCH(int, female);
        TProfileRecord record = StoredRecord();
        // Byte E9 must show as e acute and byte F4 as o circumflex, which a reading as UTF-8 would
        // not give.
        StoreFieldText(record.Name, "J\xe9r\xf4me"); // Windows-1252 accents
        record.Male = static_cast<std::uint16_t>(male);
        record.Female = static_cast<std::uint16_t>(female);
        Run(record, [&](QDialog* dialog) {
            QCOMPARE(dialog->windowTitle(), QStringLiteral("Create a New Profile"));
            QCOMPARE(Edit(dialog, "NameEdit")->text(), QString::fromUtf8("Jérôme"));
            QCOMPARE(Edit(dialog, "DayEdit")->text(), QStringLiteral("07"));
            QCOMPARE(Edit(dialog, "MonthEdit")->text(), QStringLiteral("8"));
            QCOMPARE(Edit(dialog, "YearEdit")->text(), QStringLiteral("1960"));
            QCOMPARE(Child<QRadioButton>(dialog, "MaleButton")->isChecked(), male == 1);
            QCOMPARE(Child<QRadioButton>(dialog, "FemaleButton")->isChecked(), female == 1);
            dialog->reject();
        });
    }

    // An empty name and an empty day: one message per OK, in field order, and
    // each refusing edit keeps its text, selected and focused.
    void refusalsComeOneAtATimeInFieldOrder() {
        struct TStep {
            const char* Field;    // the edit corrected before this press of OK
            QString Text;         // its new text
            const char* Refusing; // the edit that should refuse next
            QString Message;
        };
        // The steps build on each other, since each changes one edit and leaves the others as they
        // were. The day becomes 31 and the month 4 on the way, both fine alone, so the last step
        // can fail on the date as a whole.
        const QList<TStep> steps = {
            {"NameEdit", QString(), "NameEdit", NameMissing},
            {"NameEdit", QStringLiteral("   "), "NameEdit", NameMissing},
            {"NameEdit", QStringLiteral("O'Neil, Ann"), "NameEdit",
             NameCharacterMessage(QStringLiteral(","), "U+002C")},
            {"NameEdit", QStringLiteral("Ann"), "DayEdit", DayMessage},
            {"DayEdit", QStringLiteral("1a"), "DayEdit", DayMessage},
            {"DayEdit", QStringLiteral("31"), "MonthEdit", MonthMessage},
            {"MonthEdit", QStringLiteral("13"), "MonthEdit", MonthMessage},
            {"MonthEdit", QStringLiteral("4"), "YearEdit", YearMessage},
            {"YearEdit", QStringLiteral("999"), "YearEdit", YearMessage},
            // Every field passes on its own; the date as a whole comes last.
            {"YearEdit", QStringLiteral("1985"), "DayEdit",
             QStringLiteral("Invalid Date: April 1985 has 30 days!")},
        };
        TProfileRecord record = NewProfileRecord();
        const TProfileRecord before = record;
        const int result = Run(record, [&](QDialog* dialog) {
            // Focus and selection are checked below, and they settle only in an active window.
            QVERIFY(WaitUntilActive(dialog));
            for (const TStep& step : steps) {
                Retype(Edit(dialog, step.Field), step.Text);
                QLineEdit* refusing = Edit(dialog, step.Refusing);
                auto seen = AnswerMessageBox(QMessageBox::Ok);
                ClickOk(dialog);
                QVERIFY2(seen->Shown, step.Refusing);
                QCOMPARE(seen->Title, QStringLiteral("Data error"));
                QCOMPARE(seen->Text, step.Message);
                QCOMPARE(seen->Icon, QMessageBox::Warning);
                // The box belongs to the edit that refuses, which ties the message to its field.
                QCOMPARE(seen->Parent, static_cast<QWidget*>(refusing));
                QCOMPARE(seen->ButtonCount, 1);
                QVERIFY(dialog->isVisible());
                QCOMPARE(Edit(dialog, step.Field)->text(), step.Text);
                QCOMPARE(refusing->selectedText(), refusing->text());
                // An empty edit has nothing to select, so the selection is expected only where
                // there is text.
                QCOMPARE(refusing->hasSelectedText(), !refusing->text().isEmpty());
                QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(refusing));
                // A refused OK must not have written the fields that had already passed into the
                // caller's record.
                QVERIFY(SameBytes(record, before));
            }
            Retype(Edit(dialog, "DayEdit"), QStringLiteral("30"));
            auto seen = AnswerMessageBox(QMessageBox::Ok);
            ClickOk(dialog);
            // No box should come this time, so the waiting answer is withdrawn and cannot catch a
            // later box.
            StopAnswering(*seen);
            QVERIFY(!seen->Shown);
        });
        QCOMPARE(result, int{ResultOk});
        QCOMPARE(std::string(FieldText(record.Name)), std::string("Ann"));
        QCOMPARE(std::string(FieldText(record.Day)), std::string("30"));
    }

    void acceptsAndRefusesTypedTexts_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // empty when accepted
        // One entry for each date box, with the message it refuses with and samples from both
        // sides of its range. The signs and blanks among the refused show that digits alone will
        // do, even where the number would be in range.
        const struct {
            const char* Field;
            QString Message;
            QStringList Accepted, Refused;
        } fields[] = {
            {"DayEdit",
             DayMessage,
             {QStringLiteral("1"), QStringLiteral("01"), QStringLiteral("09"),
              QStringLiteral("31")},
             {QStringLiteral("0"), QStringLiteral("00"), QStringLiteral("32"), QStringLiteral("1a"),
              QStringLiteral("+5"), QStringLiteral(" 5"), QString()}},
            {"MonthEdit",
             MonthMessage,
             {QStringLiteral("1"), QStringLiteral("01"), QStringLiteral("12")},
             {QStringLiteral("0"), QStringLiteral("13"), QString()}},
            {"YearEdit",
             YearMessage,
             {QStringLiteral("1000"), QStringLiteral("1999"), QStringLiteral("9999")},
             {QStringLiteral("999"), QStringLiteral("0999"), QStringLiteral("19a9"), QString()}},
        };
        // Blanks around a name are no reason to refuse it. The other scripts include Devanagari,
        // where vowel signs follow the letters and must be let through with them.
        const QStringList acceptedNames = {
            QStringLiteral("J. R. Smith 3rd"),
            QStringLiteral("Ann"),
            QStringLiteral("Mary-Jane"),
            QStringLiteral("Anne-Marie O'Neil"),
            QString::fromUtf8("Jos\u00e9 M\u00fcller"),
            QString::fromUtf8("Zo\u00eb"),
            QString::fromUtf8("\u00c5sa"),
            QString::fromUtf8("\u0152dipe \u0160\u00e1rka \u017dofie \u0178vonne"),
            QString::fromUtf8("\u0153 \u0161 \u017e \u00df \u00ff \u00d8"),
            QStringLiteral("  Ann  "),
            QString::fromUtf8("Wang \u738b"),
            QString::fromUtf8("\u0141ukasz Dvo\u0159\u00e1k"),
            QString::fromUtf8("\u039d\u03af\u03ba\u03bf\u03c2 \u03a0\u03b1\u03c0\u03ac\u03c2"),
            QString::fromUtf8("\u0418\u0432\u0430\u043d"),
            QString::fromUtf8("\u0926\u0947\u0935\u093f"),
        };
        for (const QString& name : acceptedNames) {
            QTest::addRow("NameEdit accepts '%s'", qPrintable(name))
                << "NameEdit" << name << QString();
        }
        // The multiplication and division signs stand among the accented letters in Latin-1 and
        // are still no letters. Where good letters come first, the message must name the character
        // that is refused.
        const std::pair<QString, QString> refusedNames[] = {
            {QString(), NameMissing},
            {QStringLiteral("   "), NameMissing},
            {QStringLiteral("Smith, J"), NameCharacterMessage(QStringLiteral(","), "U+002C")},
            {QString::fromUtf8("\u738b\u82b3 \u2603"),
             NameCharacterMessage(QString::fromUtf8("\u2603"), "U+2603")},
            {QString::fromUtf8("O\u2019Neil"),
             NameCharacterMessage(QString::fromUtf8("\u2019"), "U+2019")},
            {QString::fromUtf8("A\u00d7B"),
             NameCharacterMessage(QString::fromUtf8("\u00d7"), "U+00D7")},
            {QString::fromUtf8("A\u00f7B"),
             NameCharacterMessage(QString::fromUtf8("\u00f7"), "U+00F7")},
            {QString::fromUtf8("Ann\u20ac"),
             NameCharacterMessage(QString::fromUtf8("\u20ac"), "U+20AC")},
            {QStringLiteral("Ann?"), NameCharacterMessage(QStringLiteral("?"), "U+003F")},
        };
        for (const auto& [name, message] : refusedNames) {
            QTest::addRow("NameEdit refuses '%s'", qPrintable(name))
                << "NameEdit" << name << message;
        }
        for (const auto& field : fields) {
            for (const QString& text : field.Accepted) {
                QTest::addRow("%s accepts '%s'", field.Field, qPrintable(text))
                    << field.Field << text << QString();
            }
            for (const QString& text : field.Refused) {
                QTest::addRow("%s refuses '%s'", field.Field, qPrintable(text))
                    << field.Field << text << field.Message;
            }
        }
    }

    void acceptsAndRefusesTypedTexts() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        TProfileRecord record = NewProfileRecord();
        // Filled with an empty answer from the start, so that reading it after Run works even if
        // the callback returns before reaching the click.
        auto seen = std::make_shared<TMessageBoxSeen>();
        const int result = Run(record, [&](QDialog* dialog) {
            // A good date for every case: March has 31 days, so the day 31 is not refused for its
            // month, and the 5th exists in each month and year tried.
            TypeFields(dialog, QStringLiteral("Ann"), QStringLiteral("5"), QStringLiteral("3"),
                       QStringLiteral("1960"));
            QLineEdit* edit = Edit(dialog, qPrintable(field));
            Retype(edit, typed);
            // The edit takes the bad text as typed; refusing it is left to OK.
            QCOMPARE(edit->text(), typed);
            seen = AnswerMessageBox(QMessageBox::Ok);
            ClickOk(dialog);
            StopAnswering(*seen);
            // Still open means refused. Closing it gives ResultCancel, which the test below takes
            // as the sign of a refusal.
            if (dialog->isVisible()) {
                dialog->reject();
            }
        });
        QCOMPARE(seen->Shown, !refusal.isEmpty());
        // With no box shown the text is empty, which matches the empty refusal of an accepted row.
        QCOMPARE(seen->Text, refusal);
        QCOMPARE(result, int{refusal.isEmpty() ? ResultOk : ResultCancel});
    }

    // 29 February of a leap year passes; texts keep the form they were typed in.
    void storesTheTextsAsTyped() {
        TProfileRecord record = NewProfileRecord();
        const int result = Run(record, [](QDialog* dialog) {
            TypeFields(dialog, QStringLiteral("Ann Lee"), QStringLiteral("29"),
                       QStringLiteral("02"), QStringLiteral("1960"));
            // Return inside an edit must act as OK, since that is the default button.
            QTest::keyClick(Edit(dialog, "YearEdit"), Qt::Key_Return);
        });
        QCOMPARE(result, int{ResultOk});
        TProfileRecord expected = NewProfileRecord();
        // The sizes count the closing NUL: seven characters and one more make 8.
        std::memcpy(expected.Name, "Ann Lee", 8);
        std::memcpy(expected.Day, "29", 3);
        // The month is expected with its leading zero, not rewritten as a number.
        std::memcpy(expected.Month, "02", 3);
        std::memcpy(expected.Year, "1960", 5);
        QVERIFY(SameBytes(record, expected));
    }

    // The blanks around a name are not stored; those inside it are. An edit
    // writes the shorter name and its NUL over the old one's start only.
    void storesTheNameWithoutTheBlanksAroundIt() {
        TProfileRecord record = StoredRecord();
        const TProfileRecord before = record;
        const int result = Run(record, [](QDialog* dialog) {
            Retype(Edit(dialog, "NameEdit"), QStringLiteral("   Jo  Ann  "));
            ClickOk(dialog);
        });
        QCOMPARE(result, int{ResultOk});
        TProfileRecord expected = before;
        // Seven characters, two of them blanks inside the name, and the NUL fill bytes 0 to 7. The
        // old name's NUL at byte 8 stays where it was.
        std::memcpy(expected.Name, "Jo  Ann", 8);
        QVERIFY(SameBytes(record, expected));
    }

    // Typed key by key: each letter becomes its one Windows-1252 byte, and
    // comes back as that letter when the dialog opens on the record again.
    void storesAccentedLettersAsTheirWindowsBytes() {
        // The last three letters have codes between 80 and 9F in Windows-1252, a range where
        // Latin-1 has no letters, so storing as Latin-1 would fail here.
        const QString name = QString::fromUtf8("Jos\u00e9 M\u00fcller-\u0160\u0153\u0178");
        TProfileRecord record = NewProfileRecord();
        const int result = Run(record, [&](QDialog* dialog) {
            TypeFields(dialog, name, QStringLiteral("1"), QStringLiteral("1"),
                       QStringLiteral("1960"));
            QCOMPARE(Edit(dialog, "NameEdit")->text(), name);
            ClickOk(dialog);
        });
        QCOMPARE(result, int{ResultOk});
        // Fifteen letters and signs must come to fifteen bytes, one for each.
        QCOMPARE(QByteArray(FieldText(record.Name).data(),
                            static_cast<qsizetype>(FieldText(record.Name).size())),
                 QByteArray("Jos\xE9 M\xFCller-\x8A\x9C\x9F"));
        QString shown;
        // Opens the stored record a second time. The callback only looks, and Run then cancels the
        // dialog.
        Run(record, [&](QDialog* dialog) { shown = Edit(dialog, "NameEdit")->text(); });
        QCOMPARE(shown, name);
    }

    // A name that Windows-1252 cannot hold is stored in UTF-8, the list text
    // too once it is composed, and shows as typed when the dialog opens again.
    void storesOtherScriptsInUtf8_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("Chinese") << QString::fromUtf8("\u738b\u82b3")
                                 << QByteArray("\xE7\x8E\x8B\xE8\x8A\xB3");
        // The a with acute would take one byte in Windows-1252, but the name's other letters do
        // not fit there, so the whole name goes to UTF-8 and this letter takes two.
        QTest::newRow("Polish") << QString::fromUtf8("\u0141ukasz Dvo\u0159\u00e1k")
                                << QByteArray("\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k");
        QTest::newRow("Greek") << QString::fromUtf8("\u039d\u03af\u03ba\u03bf\u03c2")
                               << QByteArray("\xCE\x9D\xCE\xAF\xCE\xBA\xCE\xBF\xCF\x82");
    }

    void storesOtherScriptsInUtf8() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        TProfileRecord record = NewProfileRecord();
        const int result = Run(record, [&](QDialog* dialog) {
            TypeFields(dialog, name, QStringLiteral("3"), QStringLiteral("2"),
                       QStringLiteral("1990"));
            ClickOk(dialog);
        });
        QCOMPARE(result, int{ResultOk});
        QCOMPARE(QByteArray(FieldText(record.Name).data(),
                            static_cast<qsizetype>(FieldText(record.Name).size())),
                 bytes);
        // The dialog leaves the list text alone, so it is composed here from the fields just
        // stored.
        BuildListText(record);
        // The name's bytes go into the list text unchanged, followed by the sex and by month 2
        // written as Feb.
        QCOMPARE(QByteArray(FieldText(record.ListText).data(),
                            static_cast<qsizetype>(FieldText(record.ListText).size())),
                 bytes + ", Male, 3 Feb 1990");
        QString shown;
        Run(record, [&](QDialog* dialog) { shown = Edit(dialog, "NameEdit")->text(); });
        QCOMPARE(shown, name);
    }

    // What the clipboard brings is held to the same rule as what is typed:
    // also what no key gives, a tab or a character beyond 16 bits.
    void pastedNamesAreCheckedAsTyped_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("refusal"); // empty when accepted
        QTest::newRow("accents") << QString::fromUtf8("Ren\u00e9e \u017dofie") << QString();
        // Typed at the keyboard, a tab would move to the next control; pasting is the way to get
        // one into the name.
        QTest::newRow("tab") << QStringLiteral("Ann\tLee")
                             << NameCharacterMessage(QStringLiteral("\t"), "U+0009");
        // This character is two 16-bit units in a QString. The message must show it whole, with
        // its one code, and not half of it.
        QTest::newRow("beyond 16 bits")
            << QString::fromUtf8("Ann \U0001F600")
            << NameCharacterMessage(QString::fromUtf8("\U0001F600"), "U+1F600");
        QTest::newRow("Chinese") << QString::fromUtf8("\u738b\u82b3") << QString();
        // A plain e followed by a separate accent mark is accepted, and the test below expects the
        // two to be stored as one letter.
        QTest::newRow("a combining accent") << QString::fromUtf8("Jose\u0301") << QString();
        // The limit counts the bytes the file holds: 26 Chinese letters are 78
        // bytes and fit, 27 are 81 and are refused, saying so; 80 letters of
        // Windows-1252 fit, as ever.
        const QString wang = QString::fromUtf8("\u738b");
        const auto tooLong = [](int bytes) {
            return QStringLiteral("The name is too long: it takes %1 bytes, and a name may take "
                                  "at most 80. Each letter beyond those of Western Europe takes "
                                  "two to four bytes.")
                .arg(bytes);
        };
        QTest::newRow("26 Chinese letters") << wang.repeated(26) << QString();
        QTest::newRow("27 Chinese letters") << wang.repeated(27) << tooLong(81);
        // With the four blanks the name would take 82 bytes; without them it takes 78 and fits.
        QTest::newRow("blanks around are not counted")
            << QStringLiteral("  ") + wang.repeated(26) + QStringLiteral("  ") << QString();
        // Accented letters that Windows-1252 holds take one byte each, so 80 of them reach the
        // limit exactly.
        QTest::newRow("80 accented letters")
            << QString::fromUtf8("\u00e9").repeated(80) << QString();
        // The Polish letter takes two bytes in UTF-8, so 40 of them make exactly 80.
        QTest::newRow("40 Polish letters") << QString::fromUtf8("\u0142").repeated(40) << QString();
        QTest::newRow("41 Polish letters")
            << QString::fromUtf8("\u0142").repeated(41) << tooLong(82);
        // A single letter outside Windows-1252 turns the whole name into UTF-8, where the other 39
        // take two bytes each: 39 * 2 + 2 = 80, which just fits.
        QTest::newRow("one letter makes all UTF-8")
            << QString::fromUtf8("\u00e9").repeated(39) + QString::fromUtf8("\u0142") << QString();
        // One accented letter more gives 40 * 2 + 2 = 82 bytes, though the name has only 41
        // letters.
        QTest::newRow("and so two bytes each")
            << QString::fromUtf8("\u00e9").repeated(40) + QString::fromUtf8("\u0142")
            << tooLong(82);
    }

    void pastedNamesAreCheckedAsTyped() {
        QFETCH(QString, pasted);
        QFETCH(QString, refusal);
        TProfileRecord record = NewProfileRecord();
        auto seen = std::make_shared<TMessageBoxSeen>();
        QString held;
        const int result = Run(record, [&](QDialog* dialog) {
            // The date is filled in correctly and the name left empty, so whatever OK refuses
            // comes from the pasted text.
            TypeFields(dialog, QString(), QStringLiteral("5"), QStringLiteral("3"),
                       QStringLiteral("1960"));
            QLineEdit* name = Edit(dialog, "NameEdit");
            name->setFocus();
            QApplication::clipboard()->setText(pasted);
            // Pastes by the shortcut, so the text goes through the edit's own handling of the
            // clipboard.
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
            held = name->text();
            seen = AnswerMessageBox(QMessageBox::Ok);
            ClickOk(dialog);
            StopAnswering(*seen);
            if (dialog->isVisible()) {
                QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(name));
                QCOMPARE(name->selectedText(), pasted);
            }
        });
        // The edit must hold the paste unchanged, a tab included, because the message on OK is
        // about what was pasted.
        QCOMPARE(held, pasted);
        QCOMPARE(seen->Text, refusal);
        QCOMPARE(result, int{refusal.isEmpty() ? ResultOk : ResultCancel});
        if (refusal.isEmpty()) {
            // What is stored is the composed form without outer blanks: an e and its accent mark
            // come back as one letter.
            QCOMPARE(DecodeText(FieldText(record.Name)),
                     pasted.normalized(QString::NormalizationForm_C).trimmed());
        }
    }

    // Each field passes alone; the day must exist in its month and year by the
    // Gregorian calendar. The refusal puts the keyboard on the day, selected.
    void refusesADayItsMonthDoesNotHave_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("refusal"); // empty when accepted
        // Names each row after its date and takes an empty refusal to mean that the date is good.
        const auto row = [](const char* day, const char* month, const char* year,
                            const char* refusal) {
            QTest::addRow("%s/%s/%s", day, month, year)
                << QString::fromLatin1(day) << QString::fromLatin1(month)
                << QString::fromLatin1(year) << QString::fromLatin1(refusal);
        };
        // The message gives the month's own length in that year, so February appears with 28 and
        // with 29.
        row("31", "4", "1985", "Invalid Date: April 1985 has 30 days!");
        row("31", "02", "1985", "Invalid Date: February 1985 has 28 days!");
        row("30", "2", "1984", "Invalid Date: February 1984 has 29 days!");
        row("29", "2", "1985", "Invalid Date: February 1985 has 28 days!");
        // Divisible by 100 but not by 400, so 1900 is no leap year; 2000, divisible by 400, is one
        // and its 29 February passes.
        row("29", "02", "1900", "Invalid Date: February 1900 has 28 days!");
        row("31", "11", "2001", "Invalid Date: November 2001 has 30 days!");
        row("29", "2", "1984", "");
        row("29", "2", "2000", "");
        // The last day of the latest year the year box takes.
        row("31", "12", "9999", "");
        row("30", "04", "1985", "");
    }

    void refusesADayItsMonthDoesNotHave() {
        QFETCH(QString, day);
        QFETCH(QString, month);
        QFETCH(QString, year);
        QFETCH(QString, refusal);
        TProfileRecord record = NewProfileRecord();
        const TProfileRecord before = record;
        auto seen = std::make_shared<TMessageBoxSeen>();
        const int result = Run(record, [&](QDialog* dialog) {
            QVERIFY(WaitUntilActive(dialog));
            TypeFields(dialog, QStringLiteral("Ann"), day, month, year);
            seen = AnswerMessageBox(QMessageBox::Ok);
            ClickOk(dialog);
            StopAnswering(*seen);
            // Reached with the dialog open only after a refusal. It is left open, and Run cancels
            // it.
            if (dialog->isVisible()) {
                QLineEdit* dayEdit = Edit(dialog, "DayEdit");
                QCOMPARE(seen->Title, QStringLiteral("Data error"));
                QCOMPARE(seen->Icon, QMessageBox::Warning);
                QCOMPARE(seen->Parent, static_cast<QWidget*>(dayEdit));
                QCOMPARE(dialog->focusWidget(), static_cast<QWidget*>(dayEdit));
                QCOMPARE(dayEdit->selectedText(), day);
            }
        });
        // An accepted date shows no box, so both texts are empty.
        QCOMPARE(seen->Text, refusal);
        QCOMPARE(result, int{refusal.isEmpty() ? ResultOk : ResultCancel});
        // An accepted date has been written into the record by now, so only a refused one is held
        // against the old bytes.
        if (!refusal.isEmpty()) {
            QVERIFY(SameBytes(record, before));
        }
    }

    void nameHoldsEightyCharactersAndNoMore() {
        // The two halves use different letters, so a name cut at the wrong end or in the wrong
        // place does not compare equal.
        const QString eighty = QString(40, QLatin1Char('a')) + QString(40, QLatin1Char('Z'));
        TProfileRecord record = NewProfileRecord();
        Run(record, [&](QDialog* dialog) {
            // Each text is longer than its box allows, and what goes beyond the limit is dropped
            // while typing. What remains, 12 12 1960, is a good date, so OK passes.
            TypeFields(dialog, eighty + QStringLiteral("x"), QStringLiteral("123"),
                       QStringLiteral("1234"), QStringLiteral("19601"));
            QCOMPARE(Edit(dialog, "NameEdit")->text(), eighty);
            QCOMPARE(Edit(dialog, "DayEdit")->text(), QStringLiteral("12"));
            QCOMPARE(Edit(dialog, "MonthEdit")->text(), QStringLiteral("12"));
            QCOMPARE(Edit(dialog, "YearEdit")->text(), QStringLiteral("1960"));
            ClickOk(dialog);
        });
        QCOMPARE(std::string(FieldText(record.Name)), eighty.toStdString());
        // The eighty-first byte of the field belongs to the NUL, so a name of full length is still
        // closed.
        QCOMPARE(record.Name[80], '\0');
    }

    // A shorter text keeps the old bytes behind its NUL; flags take both
    // bytes; the list text is left alone.
    void okWritesOnlyTextsTheirNulAndTheFlags() {
        TProfileRecord record = StoredRecord();
        const TProfileRecord before = record;
        const int result = Run(record, [](QDialog* dialog) {
            TypeFields(dialog, QStringLiteral("Jo"), QStringLiteral("5"), QStringLiteral("12"),
                       QStringLiteral("2001"));
            // Turning Male on must also clear Female, which the stored record had set.
            QTest::mouseClick(Child<QRadioButton>(dialog, "MaleButton"), Qt::LeftButton);
            ClickOk(dialog);
        });
        QCOMPARE(result, int{ResultOk});
        TProfileRecord expected = before;
        std::memcpy(expected.Name, "Jo", 3);
        expected.Male = 1;
        expected.Female = 0;
        std::memcpy(expected.Day, "5", 2);
        std::memcpy(expected.Month, "12", 3);
        std::memcpy(expected.Year, "2001", 5);
        QVERIFY(SameBytes(record, expected));
        // Jonathan with Jo and a NUL written over its start: the third letter is gone, and the
        // rest with its old NUL still stands. The size is given because a NUL would otherwise end
        // the text.
        QCOMPARE(QByteArray(record.Name, 9), QByteArray("Jo\0athan\0", 9));
    }

    void cancellingAfterChangingEveryFieldLeavesTheRecord_data() {
        QTest::addColumn<int>("way");
        // The number chooses the way out in the switch of the test below.
        QTest::newRow("Cancel button") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("close button") << 2;
    }

    void cancellingAfterChangingEveryFieldLeavesTheRecord() {
        QFETCH(int, way);
        TProfileRecord record = StoredRecord();
        const TProfileRecord before = record;
        auto seen = std::make_shared<TMessageBoxSeen>();
        const int result = Run(record, [&](QDialog* dialog) {
            // An invalid day too: cancelling must not check anything.
            TypeFields(dialog, QStringLiteral("Someone Else"), QStringLiteral("99"),
                       QStringLiteral("1"), QStringLiteral("2020"));
            QTest::mouseClick(Child<QRadioButton>(dialog, "MaleButton"), Qt::LeftButton);
            // No box is expected. Should one come after all, it is answered, so the test fails on
            // Shown and does not hang.
            seen = AnswerMessageBox(QMessageBox::Ok);
            switch (way) {
            case 0:
                QTest::mouseClick(Child<QPushButton>(dialog, "CancelButton"), Qt::LeftButton);
                break;
            case 1:
                QTest::keyClick(Edit(dialog, "DayEdit"), Qt::Key_Escape);
                break;
            default:
                dialog->close();
                break;
            }
        });
        // Done after Run, since the closing itself is what might have brought up a message.
        StopAnswering(*seen);
        QCOMPARE(result, int{ResultCancel});
        QVERIFY(!seen->Shown);
        QVERIFY(SameBytes(record, before));
    }

    void tabVisitsBothRadioButtonsInTemplateOrder() {
        TProfileRecord record = NewProfileRecord();
        QStringList visited;
        Run(record, [&](QDialog* dialog) {
            QVERIFY(WaitUntilActive(dialog));
            Edit(dialog, "NameEdit")->setFocus();
            // Eight controls take part, so eight presses pass each one once and come back to the
            // name.
            for (int i = 0; i < 8; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                visited.append(QApplication::focusWidget()->objectName());
            }
            for (int i = 0; i < 8; ++i) {
                // Shift+Tab reaches Qt as Backtab with Shift held.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                visited.append(QApplication::focusWidget()->objectName());
            }
            dialog->reject();
        });
        // Qt usually lets Tab stop at just one radio button of an exclusive group. Here both must
        // be stops, in either direction.
        const QStringList forward = {"MaleButton", "FemaleButton", "DayEdit",      "MonthEdit",
                                     "YearEdit",   "OkButton",     "CancelButton", "NameEdit"};
        const QStringList backward = {"CancelButton", "OkButton",     "YearEdit",   "MonthEdit",
                                      "DayEdit",      "FemaleButton", "MaleButton", "NameEdit"};
        QCOMPARE(visited, forward + backward);
    }

    // What a screen reader says of each control: the four edits by name, the
    // Name: label tied to its edit, and both radio buttons as the Gender choice.
    void screenReaderTellsTheControlsApart() {
        TProfileRecord record = NewProfileRecord();
        TProfileDialog dialog(Owner, record);
        // The radio buttons have no accessible name set, so their own captions serve; the
        // description adds which choice they belong to.
        const struct {
            const char* Control;
            const char* Name;
            const char* Description;
        } expected[] = {
            {"NameEdit", "Name", ""},         {"MaleButton", "", "Gender"},
            {"FemaleButton", "", "Gender"},   {"DayEdit", "Birth day", ""},
            {"MonthEdit", "Birth month", ""}, {"YearEdit", "Birth year", ""},
        };
        for (const auto& control : expected) {
            auto* widget = Child<QWidget>(&dialog, control.Control);
            QCOMPARE(widget->accessibleName(), QString::fromLatin1(control.Name));
            QCOMPARE(widget->accessibleDescription(), QString::fromLatin1(control.Description));
        }
        // Collects each label that is tied to a control. Only the name has one, so the date boxes
        // depend on the accessible names checked above.
        QStringList buddies;
        for (QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->buddy() != nullptr) {
                buddies << label->text() + "=" + label->buddy()->objectName();
            }
        }
        QCOMPARE(buddies, QStringList{"Name:=NameEdit"});
    }

    // Through the window, as a real click arrives: the group box lies on top
    // of the radio buttons and must not catch it.
    void clickOnFemaleTurnsMaleOff() {
        TProfileRecord record = NewProfileRecord();
        const int result = Run(record, [](QDialog* dialog) {
            // The click below goes to the native window, which must be on screen first.
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            auto* female = Child<QRadioButton>(dialog, "FemaleButton");
            const QPoint centre = female->mapTo(dialog, female->rect().center());
            // childAt gives the topmost widget that would take the mouse at this point, so a group
            // box in the way shows up here, before the click.
            QCOMPARE(dialog->childAt(centre), static_cast<QWidget*>(female));
            // Clicks the window and not the button, so Qt has to find the widget under the
            // pointer. Clicking the button directly, as other tests do, would hit it even if it
            // were covered.
            QTest::mouseClick(dialog->windowHandle(), Qt::LeftButton, {}, centre);
            QVERIFY(female->isChecked());
            QVERIFY(!Child<QRadioButton>(dialog, "MaleButton")->isChecked());
            TypeFields(dialog, QStringLiteral("Ann"), QStringLiteral("1"), QStringLiteral("1"),
                       QStringLiteral("1960"));
            ClickOk(dialog);
        });
        QCOMPARE(result, int{ResultOk});
        // Both flags are written, the one turned off as well as the one turned on.
        QCOMPARE(int{record.Male}, 0);
        QCOMPARE(int{record.Female}, 1);
    }
};

// Starts initTestCase first and then the tests as declared, with each _data slot feeding the test
// it is named after.
QTEST_MAIN(ProfileDialogTest)
#include "ProfileDialogTest.moc"
