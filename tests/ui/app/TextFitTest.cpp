// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every window and dialog in a pseudo-translation that makes each text 40 %
// longer and puts it in brackets: no text is cut, each control's text fits
// its rectangle and each control its window, and no window is smaller than
// the original's.
#include "core/layout/DialogTemplates.h"
#include "gui/text/Translated.h"
#include "gui/text/Translations.h"
#include "gui/widgets/TemplateLayout.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/WindowDriver.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// The text a control shows and the room its style leaves for it, as Qt
// paints them; empty when the control shows no text.
struct TTextRoom {
    // The text as it is painted, so without the ampersand that marks a button's shortcut key.
    QString Text;
    // In the widget's own coordinates, so only its size matters to the comparison in CutTexts.
    QRect Room;
    // Alignment and text flags for QFontMetrics::boundingRect. With Qt::TextWordWrap among them a
    // long text grows downwards, without it sideways.
    int Flags = 0;
};

// Tries a label, then a button, then a group box. Any other widget gives an empty Text, which
// CutTexts takes as nothing to measure, so a new kind of control with a text of its own goes
// unmeasured until it has a branch here.
TTextRoom TextRoomOf(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (!label->pixmap().isNull()) {
            return {};
        }
        return {label->text(), label->contentsRect(),
                static_cast<int>(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0)};
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.rect = button->rect();
        // Every button that is not a push button is measured as a radio button, whose contents
        // leave out the space of the round indicator.
        const QStyle::SubElement contents = qobject_cast<const QPushButton*>(button) != nullptr
                                                ? QStyle::SE_PushButtonContents
                                                : QStyle::SE_RadioButtonContents;
        QString text = button->text();
        // An ampersand marks the shortcut key and takes no width when painted; left in, it would
        // make the text look wider than it is.
        text.remove('&');
        return {text, button->style()->subElementRect(contents, &option, button),
                Qt::AlignLeft | Qt::TextShowMnemonic};
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.rect = box->rect();
        option.text = box->title();
        option.subControls = QStyle::SC_GroupBoxLabel;
        option.textAlignment = box->alignment();
        const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, box);
        // The style sizes the label to the text; what lies outside the box is cut.
        return {box->title(), label.intersected(box->rect()), Qt::AlignLeft};
    }
    return {};
}

// Every shown control of `window` whose text or place does not fit, with why.
QStringList CutTexts(const QWidget& window) {
    // Lists findings instead of failing at the first one, so a single run names every control that
    // needs room.
    QStringList cut;
    // findChildren goes down through all levels, so controls inside a group box or panel are
    // measured too, each against its direct parent.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        // isVisibleTo leaves out controls that are hidden on purpose. A child that is a window
        // itself has its geometry in screen coordinates, which cannot be compared with its
        // parent's rectangle.
        if (!widget->isVisibleTo(&window) || widget->isWindow()) {
            continue;
        }
        const QString name = widget->objectName().isEmpty()
                                 ? QString::fromLatin1(widget->metaObject()->className())
                                 : widget->objectName();
        const QWidget* parent = widget->parentWidget();
        if (!parent->rect().contains(widget->geometry())) {
            cut << QStringLiteral("%1 stands outside its parent").arg(name);
        }
        const TTextRoom room = TextRoomOf(*widget);
        if (room.Text.isEmpty()) {
            continue;
        }
        // The width is the real one and the height practically unlimited, so the result shows what
        // the text wants. A 90 pixel text in a 60 pixel room comes back 90 wide without word wrap
        // and fails by its width; with word wrap it breaks into lines and is judged by their
        // height.
        const QRect needed = widget->fontMetrics().boundingRect(
            QRect(room.Room.topLeft(), QSize(room.Room.width(), 100000)), room.Flags, room.Text);
        if (needed.width() > room.Room.width() || needed.height() > room.Room.height()) {
            cut << QStringLiteral("%1 \"%2\" needs %3x%4, has %5x%6")
                       .arg(name, room.Text)
                       .arg(needed.width())
                       .arg(needed.height())
                       .arg(room.Room.width())
                       .arg(room.Room.height());
        }
    }
    return cut;
}

// The tests click rows 0 and 1 and tick the first two in the picker, so at least two records must
// stay here.
const std::vector<TProfileRecord> Profiles = {
    MakeRecord("Ana Kiru", 0, "3", "2", "1985"),
    MakeRecord("Bo Tane", 1, "23", "11", "1984"),
    MakeRecord("Cy Olu", 1, "7", "4", "1990"),
};

} // namespace

class TTextFitTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void theMainWindowFitsItsTexts();
    void eachDialogFitsItsTexts_data();
    void eachDialogFitsItsTexts();
    void theHouseholdReadingFitsItsTexts();
};

void TTextFitTest::initTestCase() {
    // A failure in initTestCase keeps Qt Test from running the test functions, so the windows are
    // never measured with the shorter, untranslated texts.
    QVERIFY(UseTranslationFile(TESSIVAR_PSEUDO_QM));
    QVERIFY(TranslationInUse());
    // The pseudo-translation speaks: a word of the program comes in brackets.
    QCOMPARE(Translated(TSourceText{"DataErrorBox", "Data error"}), "[Data error xxx]");
}

void TTextFitTest::cleanupTestCase() {
    DropTranslations();
}

void TTextFitTest::theMainWindowFitsItsTexts() {
    TWindowSession session(Profiles);
    session.ClickRow(0); // every command's button shows its caption
    // Shows that the window itself took the translation; with untranslated captions the check
    // below would pass without proving anything.
    QVERIFY(session.Button("EditButton").text().startsWith('['));
    const QStringList cut = CutTexts(session.MainWindow());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    QVERIFY(session.MainWindow().centralWidget()->width() >= 630);
}

void TTextFitTest::eachDialogFitsItsTexts_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<const TDialogTemplate*>("dialog"); // the original's size, or none
    QTest::newRow("create profile") << "cmCreateProfile" << &CreateProfileDialogTemplate;
    QTest::newRow("edit profile") << "cmEditProfile" << &CreateProfileDialogTemplate;
    QTest::newRow("house reading") << "cmHouseReport" << &HouseReportDialogTemplate;
    QTest::newRow("numerology reading") << "cmNumerologyReport" << &NumerologyDialogTemplate;
    QTest::newRow("household picker") << "cmHouseholdReport" << &HouseholdPickerDialogTemplate;
    QTest::newRow("about") << "cmAbout" << &AboutDialogTemplate;
    // The cast gives the null the pointer type the column was declared with, as Qt Test checks
    // each value against its column. A null here makes the test skip the size comparison.
    QTest::newRow("export") << "cmExportReadings" << static_cast<const TDialogTemplate*>(nullptr);
}

void TTextFitTest::eachDialogFitsItsTexts() {
    QFETCH(QString, command);
    QFETCH(const TDialogTemplate*, dialog);

    TWindowSession session(Profiles);
    session.ClickRow(1);
    // Starts out non-empty, so a dialog that never appeared fails the check below instead of
    // passing as one without cut texts.
    QStringList cut{"not opened"};
    QSize size;
    QString title;
    QVERIFY(session.RunReport([&] { session.Action(qPrintable(command)).trigger(); },
                              [&](QDialog& shown) {
                                  // The findings are copied out and checked after RunReport,
                                  // because a failing QVERIFY in this lambda would leave only the
                                  // lambda.
                                  cut = CutTexts(shown);
                                  size = shown.size();
                                  title = shown.windowTitle();
                              }));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    // CutTexts sees only the controls inside a dialog, so the translation of its title is checked
    // apart.
    QVERIFY2(title.startsWith('['), qPrintable(title));
    if (dialog != nullptr) {
        // The template's measures go through ToPixels before they are compared with the pixel size
        // of the dialog shown.
        const QSize original = ToPixels(0, 0, dialog->Width, dialog->Height).size();
        QVERIFY(size.width() >= original.width() && size.height() >= original.height());
    }
}

void TTextFitTest::theHouseholdReadingFitsItsTexts() {
    TWindowSession session(Profiles);
    QStringList cut{"not opened"};
    QSize size;
    QVERIFY(session.RunReport(
        [&] { session.Action("cmHouseholdReport").trigger(); },
        [&](QDialog& picker) {
            auto* list = Child<QListWidget>(picker, QStringLiteral("MemberList"));
            for (int row = 0; row < 2; ++row) {
                list->item(row)->setCheckState(Qt::Checked);
            }
            // Set up before OK is clicked, since the reading opens in answer to that click while
            // the picker is still up.
            WhenModal([&](QWidget* reading) {
                cut = CutTexts(*reading);
                size = reading->size();
                // Closes the reading once it is measured, so that the click on OK can return and
                // the picker can end.
                qobject_cast<QDialog*>(reading)->accept();
            });
            QTest::mouseClick(Child<QPushButton>(picker, QStringLiteral("OkButton")),
                              Qt::LeftButton);
        }));
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
    // Compared with the template of the reading, not of the picker, as `size` was taken from the
    // reading.
    const QSize original =
        ToPixels(0, 0, HouseholdReportDialogTemplate.Width, HouseholdReportDialogTemplate.Height)
            .size();
    QVERIFY(size.width() >= original.width() && size.height() >= original.height());
}

QTEST_MAIN(TTextFitTest)
#include "TextFitTest.moc"
