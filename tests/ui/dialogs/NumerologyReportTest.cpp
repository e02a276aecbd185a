// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/ReportTestSupport.h"

#include <QPointer>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Each test picks one of these two by its record. The first date gives a single-digit Life Number,
// the second one of two digits, so both ways of reading it are covered.
const TProfileRecord NewYear2000 = MakeRecord("Zevo Dodo", 1, "1", "1", "2000");
const TProfileRecord Autumn1999 = MakeRecord("Mira Dodo", 0, "29", "9", "1999");

std::vector<TProfileRecord> AllProfiles() {
    return {NewYear2000, Autumn1999};
}

const QString NumberInstruction =
    QStringLiteral("Click each of the above buttons to view the details for the number.");

// The caption of the pressed button heads the text, so the expected text is built from the same
// caption the test compares with the button.
QString TalentText(const QString& caption) {
    return caption + QStringLiteral("\nThis is your Spirtual Talent Number.\n\nSpirtual Talent "
                                    "Number represents how mature you are in handling "
                                    "matters.\n\nThe larger the number the more mature you are "
                                    "inhandling matters.");
}

// The part before the trait is the same for every number. The trait comes last and brings its own
// closing line break.
QString LifeText(const QString& caption, const QString& trait) {
    return caption +
           QStringLiteral("\nThis is your Life Number.\n\nLife Number represents your "
                          "character.\n\n") +
           trait;
}

} // namespace

// Lets a record travel as a column of test data. It stands at global scope with the full type
// name, ahead of the first addColumn and QFETCH that use the type.
Q_DECLARE_METATYPE(tessivar::TProfileRecord)

class NumerologyReportTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs this with the slot of the same name by its _data ending and runs that slot
    // once for each row.
    void numbersAndTextsOfTheSelectedProfile_data();
    void numbersAndTextsOfTheSelectedProfile();
    void opensWithTheInstructionAndRepaintsKeepAClickedText();
    void typingAndOkChangeNothing();
    void layoutFollowsTheTemplate();
    void paintsTheProfileHeading();
};

void NumerologyReportTest::numbersAndTextsOfTheSelectedProfile_data() {
    QTest::addColumn<TProfileRecord>("record");
    QTest::addColumn<QString>("talentCaption");
    QTest::addColumn<QString>("lifeCaption");
    QTest::addColumn<QString>("lifeTrait");
    // The digits of 1 1 2000 add up to 4, which has one digit already, so both numbers are 4.
    QTest::newRow("1 Jan 2000") << NewYear2000 << "Talent Number: 4"
                                << "Life Number: 4"
                                << "Neat and Orderly. However, likes changes and feel insecure.\n";
    // The digits of 29 9 1999 add up to 48, and 4 + 8 gives 12. The button keeps showing 12, while
    // the trait is the one for 1 + 2 = 3.
    QTest::newRow("29 Sep 1999: Life Number 12, read as 3")
        << Autumn1999 << "Talent Number: 48"
        << "Life Number: 12"
        << "Reduced once more, as numerology usually counts, 12 gives 3: Creative and "
           "Idealistic.\n";
}

void NumerologyReportTest::numbersAndTextsOfTheSelectedProfile() {
    QFETCH(TProfileRecord, record);
    QFETCH(QString, talentCaption);
    QFETCH(QString, lifeCaption);
    QFETCH(QString, lifeTrait);
    TWindowSession session(AllProfiles());
    session.Select(record);
    // Filled while the dialog is open and compared after it has closed. A check that fails inside
    // the callback would return from the callback alone.
    QString seenTalentCaption, seenLifeCaption, talent, life, talentAgain;
    QVERIFY(session.RunReport(
        [&] { QTest::mouseClick(&session.Button("NumerologyButton"), Qt::LeftButton); },
        [&](QDialog& dialog) {
            seenTalentCaption = Child<QPushButton>(dialog, "TalentButton")->text();
            seenLifeCaption = Child<QPushButton>(dialog, "LifeButton")->text();
            talent = ClickAndRead(dialog, "TalentButton");
            life = ClickAndRead(dialog, "LifeButton");
            // Going back to the first button must bring its whole text again, in place of the
            // other and not added to it.
            talentAgain = ClickAndRead(dialog, "TalentButton");
        }));
    QCOMPARE(seenTalentCaption, talentCaption);
    QCOMPARE(seenLifeCaption, lifeCaption);
    QCOMPARE(talent, TalentText(talentCaption));
    QCOMPARE(life, LifeText(lifeCaption, lifeTrait));
    QCOMPARE(talentAgain, talent);
}

void NumerologyReportTest::opensWithTheInstructionAndRepaintsKeepAClickedText() {
    TWindowSession session(AllProfiles());
    session.Select(NewYear2000);
    const TDetailsSeen seen = OpenClickAndRepaint(session, "cmNumerologyReport", "LifeButton");
    QCOMPARE(seen.OnOpening, NumberInstruction);
    QVERIFY(seen.Clicked.startsWith("Life Number: 4\n"));
    // A repaint must not bring back the opening instruction once a button has been clicked.
    QCOMPARE(seen.AfterRepaints, seen.Clicked);
}

void NumerologyReportTest::typingAndOkChangeNothing() {
    TWindowSession session(AllProfiles());
    session.Select(Autumn1999);
    VerifyTypingAndOkChangeNothing(session, "cmNumerologyReport", "TalentButton", "29 9 2999");
}

void NumerologyReportTest::layoutFollowsTheTemplate() {
    TWindowSession session(AllProfiles());
    session.Select(NewYear2000);
    // Worked out in screen coordinates, because that is how a top-level dialog gives its geometry.
    const QPoint clientOrigin = session.MainWindow().ClientArea().mapToGlobal(QPoint(0, 0));
    QVERIFY(session.RunReport(
        [&] { session.Action("cmNumerologyReport").trigger(); },
        [&](QDialog& dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("GenerateReport2Dialog"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Your Numerology Reading"));
            QCOMPARE(dialog.size(), QSize(380, 240));
            QCOMPARE(dialog.geometry().topLeft(), clientOrigin);

            auto* ok = Child<QPushButton>(dialog, "OkButton");
            // The button is centred: (380 - 48) / 2 = 166.
            QCOMPARE(ok->geometry(), QRect(166, 206, 48, 28));
            QVERIFY(ok->isDefault());
            auto* box = Child<QPlainTextEdit>(dialog, "DetailsBox");
            QCOMPARE(box->geometry(), QRect(28, 132, 324, 64));
            QVERIFY(!box->isReadOnly());
            for (const auto& [name, place] : {std::pair{"TalentButton", QRect(40, 50, 300, 25)},
                                              std::pair{"LifeButton", QRect(40, 80, 300, 25)}}) {
                auto* button = Child<QPushButton>(dialog, name);
                QCOMPARE(button->geometry(), place);
                // A push button in a dialog is an automatic default unless told otherwise, and
                // Enter would then press the focused number button. With that off, OK stays the
                // default, while Tab still reaches both buttons.
                QVERIFY(!button->autoDefault());
                QVERIFY(!button->isDefault());
                QVERIFY(button->focusPolicy() & Qt::TabFocus);
            }
        }));
}

void NumerologyReportTest::paintsTheProfileHeading() {
    TWindowSession session(AllProfiles());
    session.Select(Autumn1999);
    QVERIFY(session.RunReport(
        [&] { session.Action("cmNumerologyReport").trigger(); },
        [&](QDialog& dialog) {
            const QRect heading(0, 0, 380, 25);
            // Images of different formats do not compare as equal, so the grab is brought to RGB32
            // first.
            QCOMPARE(dialog.grab(heading).toImage().convertToFormat(QImage::Format_RGB32),
                     ExpectedHeading(dialog, heading.size(), Autumn1999));
            // Guards against two equally empty headings passing as the same: real blue text must
            // be there.
            QVERIFY(CountPixels(dialog, QRect(65, 5, 200, 16), IsBlue) > 50);
            // The bottom left corner, beside OK, must be plain grey in all of its 3750 pixels.
            QCOMPARE(CountPixels(dialog, QRect(0, 215, 150, 25), IsReportGrey), 150 * 25);
        }));
}

// Runs the slots in the order of their declaration, with an application object made for them.
QTEST_MAIN(NumerologyReportTest)
#include "NumerologyReportTest.moc"
