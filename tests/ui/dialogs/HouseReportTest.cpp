// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/support/qt/ReaderLanguage.h"
#include "tests/support/qt/ReportTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPointer>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// MakeRecord takes the name, the gender (1 is male, 0 is female), then day, month and year as
// text: "5", "3", "1999" is shown as 5 March 1999. The records differ so that each leads to
// another chart.
const TProfileRecord Male1999 = MakeRecord("Zevo Dodo", 1, "5", "3", "1999");
const TProfileRecord Female1999 = MakeRecord("Mira Dodo", 0, "5", "3", "1999");
const TProfileRecord Male1950 = MakeRecord("Anton Vell", 1, "17", "11", "1950");
// This birth year leads to kua 0, a chart with no sector names. The tests use it for empty
// captions and texts.
const TProfileRecord Male2999 = MakeRecord("Bo Future", 1, "1", "1", "2999");

// Every session built from this list holds all four profiles, so a report on the right one also
// shows that Select picked it.
std::vector<TProfileRecord> AllProfiles() {
    return {Male1999, Female1999, Male1950, Male2999};
}

// Compared whole with what the details box shows before any click.
const QString SectorInstruction =
    QStringLiteral("Click each of the above buttons to view the details for the sector.");

// Object names of the buttons, row by row from North West.
const QStringList SectorButtonNames = {
    QStringLiteral("SectorButton1002"), QStringLiteral("SectorButton1003"),
    QStringLiteral("SectorButton1004"), QStringLiteral("SectorButton1005"),
    QStringLiteral("SectorButton1006"), QStringLiteral("SectorButton1007"),
    QStringLiteral("SectorButton1008"), QStringLiteral("SectorButton1009"),
    QStringLiteral("SectorButton1010")};
// Fifth of the nine names, so index 4 in every list ordered like SectorButtonNames. The centre has
// no sector, and its caption is the trigram with the kua number.
const QString CentreButton = QStringLiteral("SectorButton1006");

// The order of SectorButtonNames is kept, so the expected lists can be read as three rows of
// three: North West, North, North East, then West, centre, East, then South West, South, South
// East.
QStringList Captions(const QDialog& dialog) {
    QStringList captions;
    for (const QString& name : SectorButtonNames) {
        captions << Child<QPushButton>(dialog, name)->text();
    }
    return captions;
}

// The caller passes `direction` with its full stop, as in "North.". For kua 0 it is empty and the
// caption is " (0)", so the result has two spaces after "to the" and ends in "facing " with its
// space.
QString CentreText(const QString& caption, const QString& direction) {
    return QStringLiteral("You belong to the ") + caption +
           QStringLiteral(" kua group.\n\nYour most suitable house is a house with the main door "
                          "facing ") +
           direction;
}

// What the centre adds after its own lines: the group line, then each item
// with its directions. `good` holds the Excellent, Prosperity, Health and
// Longevity directions, `bad` the Disaster, Spook, Irritation and Death ones.
QString AnswerText(const QString& group, const QStringList& good, const QStringList& bad) {
    // Joins a direction and its sector name: "North" and "Excellent" give "North (Excellent)".
    const auto at = [](const QString& direction, const char* sector) {
        return direction + QStringLiteral(" (") + QLatin1String(sector) + QLatin1Char(')');
    };
    // Both lists are read by fixed index, so each needs four entries in the order given above. A
    // swapped pair would put a direction beside the wrong sector name.
    const QString allGood = at(good[0], "Excellent") + ", " + at(good[1], "Prosperity") + ", " +
                            at(good[2], "Health") + ", " + at(good[3], "Longevity");
    // For kua 1 the kitchen line reads "South East (Prosperity), North West (Irritation)", from
    // good[1] and bad[2]. The text ends without a newline and is appended straight after
    // CentreText.
    return QStringLiteral("\n\n") + group + "\n\nWhat goes where:\nMain door: " + allGood +
           "\nBed and bedroom: " + allGood + "\nDesk: " + at(good[1], "Prosperity") +
           "\nDining table: " + at(good[2], "Health") + ", " + at(good[3], "Longevity") +
           "\nAltar: " + at(good[0], "Excellent") + "\nKitchen: " + at(good[1], "Prosperity") +
           ", " + at(bad[2], "Irritation") +
           "\nThe sector texts name a good sector and a bad one for the kitchen; both are given, "
           "the good one first.\nStoreroom and toilet: " +
           at(bad[0], "Disaster") + ", " + at(bad[1], "Spook") + ", " + at(bad[2], "Irritation") +
           ", " + at(bad[3], "Death");
}

// How a button looks: green or red above grey, or grey; and whether anything
// dark is painted in the band under a one-line caption, where the group's
// word stands.
struct TButtonLook {
    QString Tint;
    bool WordUnderName = false;
};

// Judges the painted pixels and not a property of the button, so it sees what a user sees. The
// font metrics are in logical pixels and the image in device pixels; the two agree at a scale of
// 1.
TButtonLook LookOf(QPushButton& button) {
    const QImage image = button.grab().toImage();
    // Inside the bevel, clear of the text.
    const QColor fill = image.pixelColor(6, image.height() / 2);
    // A channel must exceed both others by more than this to count as a tint. A fill of 180, 210,
    // 180 is green because 210 is above 192; one of 200, 200, 200 is grey, and so is a lead of
    // exactly 12.
    const int margin = 12;
    TButtonLook look;
    if (fill.green() > fill.red() + margin && fill.green() > fill.blue() + margin) {
        look.Tint = QStringLiteral("green");
    } else if (fill.red() > fill.green() + margin && fill.red() > fill.blue() + margin) {
        look.Tint = QStringLiteral("red");
    } else {
        look.Tint = QStringLiteral("grey");
    }
    const int lineHeight = button.fontMetrics().height();
    // Half the height plus half a line is the lower edge of a line centred in the button, and 2
    // more pixels clear it. With a height of 80 and a line of 16 the band covers rows 50 to 65.
    const int below = image.height() / 2 + lineHeight / 2 + 2;
    // The last 4 rows, and 4 columns at either side, are left out so that a dark bevel is not
    // taken for the word.
    for (int y = below; y < below + lineHeight && y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() - 4; ++x) {
            if (qGray(image.pixel(x, y)) < 100) {
                look.WordUnderName = true;
            }
        }
    }
    return look;
}

} // namespace

// Lets the data tables and QFETCH carry a TProfileRecord in a QVariant. The macro has to stand
// outside any namespace, before the type is first used as a column.
Q_DECLARE_METATYPE(tessivar::TProfileRecord)

class HouseReportTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests through the private slots. A slot ending in _data is not a test
    // itself: it fills the table for the slot of the same name, which then runs once per row.
    void compassFollowsTheSelectedProfile_data();
    void compassFollowsTheSelectedProfile();
    void directionButtonsExplainTheirOwnSector();
    void directionButtonsShowTheirGroup_data();
    void directionButtonsShowTheirGroup();
    void blankChartAnswersEveryClick();
    void opensWithTheInstructionAndRepaintsKeepAClickedText();
    void typingAndOkChangeNothing();
    void detailsBoxTakesAtMost1023Characters();
    void layoutFollowsTheTemplate();
    void paintsTheProfileHeadingAndTheCompassPoints();
    void aLongNameIsCutButGenderAndDateStay_data();
    void aLongNameIsCutButGenderAndDateStay();
    void inChineseEverySectorHasItsClassicalName();
};

// Each row states the same chart twice, as captions by place and as directions in the centre's
// text. A change to one must be made in the other.
void HouseReportTest::compassFollowsTheSelectedProfile_data() {
    QTest::addColumn<TProfileRecord>("record");
    QTest::addColumn<QStringList>("captions");
    QTest::addColumn<QString>("centreText");
    // The captions put Excellent on the North button and Disaster on the West one, so "North"
    // leads the good list and "West" the bad one.
    QTest::newRow("male 1999, kua 1")
        << Male1999 << QStringList{"Irritation", "Excellent", "Spook",     "Disaster",  "Kan (1)",
                                   "Health",     "Death",     "Longevity", "Prosperity"}
        << CentreText("Kan (1)", "North.") +
               AnswerText("Kan (1): East group, element Water",
                          {"North", "South East", "East", "South"},
                          {"West", "North East", "North West", "South West"});
    // Same birth date as the row before and the other gender: this row shows that gender alone
    // changes the kua, here from 1 to 8.
    QTest::newRow("female 1999, kua 8")
        << Female1999
        << QStringList{"Health",     "Spook",      "Excellent", "Longevity", "Gen (8)",
                       "Irritation", "Prosperity", "Disaster",  "Death"}
        << CentreText("Gen (8)", "North East.") +
               AnswerText("Gen (8): West group, element Earth",
                          {"North East", "South West", "North West", "West"},
                          {"South", "North", "East", "South East"});
    QTest::newRow("male 1950, kua 2")
        << Male1950 << QStringList{"Longevity", "Death",     "Prosperity", "Health", "Kun (2)",
                                   "Disaster",  "Excellent", "Irritation", "Spook"}
        << CentreText("Kun (2)", "South West.") +
               AnswerText("Kun (2): West group, element Earth",
                          {"South West", "North East", "West", "North West"},
                          {"East", "South East", "South", "North"});
    // No AnswerText is added here: with a blank chart the centre stops after its own two
    // sentences.
    QTest::newRow("male 2999, kua 0")
        << Male2999 << QStringList{"", "", "", "", " (0)", "", "", "", ""}
        << CentreText(" (0)", "");
}

// The lambda only collects, and the comparisons follow once RunReport is back. A failing QCOMPARE
// returns from the function it stands in, which inside the lambda would leave the lambda and not
// the test.
void HouseReportTest::compassFollowsTheSelectedProfile() {
    QFETCH(TProfileRecord, record);
    QFETCH(QStringList, captions);
    QFETCH(QString, centreText);
    TWindowSession session(AllProfiles());
    session.Select(record);
    QStringList seenCaptions;
    QString seenCentre;
    // Opens the report by a real click on the window's button, where the tests below use the
    // cmHouseReport action, so both ways in are covered.
    QVERIFY(session.RunReport(
        [&] { QTest::mouseClick(&session.Button("HouseReportButton"), Qt::LeftButton); },
        [&](QDialog& dialog) {
            seenCaptions = Captions(dialog);
            seenCentre = ClickAndRead(dialog, CentreButton);
        }));
    QCOMPARE(seenCaptions, captions);
    QCOMPARE(seenCentre, centreText);
}

void HouseReportTest::directionButtonsExplainTheirOwnSector() {
    TWindowSession session(AllProfiles());
    session.Select(Male1950);
    QString southEast;
    // Keyed by caption, so two sectors with the same name would overwrite each other and the size
    // check below would fail.
    QMap<QString, QString> textByCaption;
    QVERIFY(session.RunReport([&] { session.Action("cmHouseReport").trigger(); },
                              [&](QDialog& dialog) {
                                  // The last button is South East, which is the Spook sector for
                                  // kua 2.
                                  southEast = ClickAndRead(dialog, "SectorButton1010");
                                  for (const QString& name : SectorButtonNames) {
                                      if (name != CentreButton) {
                                          const QString caption =
                                              Child<QPushButton>(dialog, name)->text();
                                          textByCaption[caption] = ClickAndRead(dialog, name);
                                      }
                                  }
                              }));
    QCOMPARE(southEast, QStringLiteral("This is your Spook sector.\n\nBad Sector!\n\nThis sector "
                                       "is would represent uneasy, theft, robbery and financial "
                                       "loss.\n\nSuitable for:-.\n---------------\nStoreroom or "
                                       "toilet.\n"));
    // Nine buttons less the centre, each with a name of its own.
    QCOMPARE(textByCaption.size(), 8);
    // Ties each text to the button that gave it: the first line must name the caption just
    // clicked.
    for (auto it = textByCaption.cbegin(); it != textByCaption.cend(); ++it) {
        QCOMPARE(it.value().section('\n', 0, 0),
                 QStringLiteral("This is your ") + it.key() + QStringLiteral(" sector."));
        QVERIFY(it.value().endsWith('\n'));
    }
    const QString health = textByCaption.value("Health");
    const QString longevity = textByCaption.value("Longevity");
    // section('\n', 1) is all that follows the first line, so these two sectors may differ only in
    // the name given there. What is left begins with a newline, because a blank line comes next.
    QCOMPARE(health.section('\n', 1), longevity.section('\n', 1));
    QCOMPARE(health.section('\n', 1),
             QStringLiteral("\nGood Sector!\n\nThis sector is ideal situation for speedy "
                            "recovery.\n\nSuitable for:-.\n---------------\nBeds, Doors, Master "
                            "Bedroom and the dining table.\n"));
}

// The words are the captions of the chart sorted into two groups: Excellent, Prosperity, Health
// and Longevity are good; Disaster, Spook, Irritation and Death are bad.
void HouseReportTest::directionButtonsShowTheirGroup_data() {
    QTest::addColumn<TProfileRecord>("record");
    QTest::addColumn<QStringList>("words");
    // Row by row from North West; the centre has none.
    QTest::newRow("male 1999, kua 1")
        << Male1999 << QStringList{"bad", "good", "bad", "bad", "", "good", "bad", "good", "good"};
    QTest::newRow("male 1950, kua 2")
        << Male1950 << QStringList{"good", "bad", "good", "good", "", "bad", "good", "bad", "bad"};
    QTest::newRow("male 2999, kua 0")
        << Male2999 << QStringList{"", "", "", "", "", "", "", "", ""};
}

// Green and "good", red and "bad", to the eye and to a screen reader; the
// caption itself stays the sector's name.
void HouseReportTest::directionButtonsShowTheirGroup() {
    QFETCH(TProfileRecord, record);
    QFETCH(QStringList, words);
    TWindowSession session(AllProfiles());
    session.Select(record);
    QStringList tints;
    QStringList spoken;
    QList<bool> wordsPainted;
    QStringList captions;
    // Should the report not run, this returns before the loop below indexes `captions`, which
    // would then be empty.
    QVERIFY(session.RunReport([&] { session.Action("cmHouseReport").trigger(); },
                              [&](QDialog& dialog) {
                                  for (const QString& name : SectorButtonNames) {
                                      auto* button = Child<QPushButton>(dialog, name);
                                      const TButtonLook look = LookOf(*button);
                                      tints << look.Tint;
                                      wordsPainted << look.WordUnderName;
                                      spoken << button->accessibleName();
                                      captions << button->text();
                                  }
                              }));
    QStringList expectedTints;
    QStringList expectedSpoken;
    QList<bool> expectedPainted;
    // Derives all three expectations from the one word. At index 1 for kua 1, "good" with the
    // caption "Excellent" gives green, a painted word and the spoken name "Excellent, good". An
    // empty word gives grey, nothing painted and an empty accessible name.
    for (qsizetype index = 0; index < words.size(); ++index) {
        const QString& word = words[index];
        expectedTints << (word == "good" ? "green" : word == "bad" ? "red" : "grey");
        expectedPainted << !word.isEmpty();
        expectedSpoken << (word.isEmpty() ? QString() : captions[index] + ", " + word);
    }
    QCOMPARE(tints, expectedTints);
    QCOMPARE(wordsPainted, expectedPainted);
    QCOMPARE(spoken, expectedSpoken);
    // The word is painted under the caption and is not part of text(). A newline here would mean
    // it had been added to the caption.
    for (const QString& caption : captions) {
        QVERIFY2(!caption.contains('\n'), qPrintable(caption));
    }
}

void HouseReportTest::blankChartAnswersEveryClick() {
    TWindowSession session(AllProfiles());
    session.Select(Male2999);
    QStringList texts;
    QVERIFY(session.RunReport([&] { session.Action("cmHouseReport").trigger(); },
                              [&](QDialog& dialog) {
                                  for (const QString& name : SectorButtonNames) {
                                      texts << ClickAndRead(dialog, name);
                                  }
                              }));
    // With an empty sector name the sentence keeps the spaces on both sides of it, and no
    // description follows the first line.
    QStringList expected(9, QStringLiteral("This is your  sector.\n"));
    // Index 4 is the centre, which answers with its own text even for a blank chart.
    expected[4] = CentreText(" (0)", "");
    QCOMPARE(texts, expected);
}

void HouseReportTest::opensWithTheInstructionAndRepaintsKeepAClickedText() {
    TWindowSession session(AllProfiles());
    session.Select(Male1999);
    // SectorButton1003 is North, the Excellent sector for kua 1.
    const TDetailsSeen seen = OpenClickAndRepaint(session, "cmHouseReport", "SectorButton1003");
    QCOMPARE(seen.OnOpening, SectorInstruction);
    QVERIFY(seen.Clicked.startsWith("This is your Excellent sector.\n"));
    // A repaint must not put the instruction back over the text of the clicked sector.
    QCOMPARE(seen.AfterRepaints, seen.Clicked);
}

void HouseReportTest::typingAndOkChangeNothing() {
    TWindowSession session(AllProfiles());
    session.Select(Female1999);
    // The last argument has the form of a profile's list text, name, gender and date, but matches
    // none of the four profiles.
    VerifyTypingAndOkChangeNothing(session, "cmHouseReport", "SectorButton1004",
                                   "Bob, Male, 1 Jan 1900");
}

void HouseReportTest::detailsBoxTakesAtMost1023Characters() {
    TWindowSession session(AllProfiles());
    session.Select(Male1999);
    QString pasted, typedWhenFull, typedAfterDelete;
    QVERIFY(session.RunReport([&] { session.Action("cmHouseReport").trigger(); },
                              [&](QDialog& dialog) {
                                  auto* box = Child<QPlainTextEdit>(dialog, "DetailsBox");
                                  box->setFocus();
                                  QApplication::clipboard()->setText(QString(2000, 'x'));
                                  // Selecting everything first makes the paste replace the
                                  // instruction. Otherwise the instruction would use up part of
                                  // the limit and the box would not hold x alone.
                                  QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                                  QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
                                  pasted = box->toPlainText();
                                  // The box is full, so both letters must be dropped and no
                                  // earlier text pushed out.
                                  QTest::keyClicks(box, "yz");
                                  typedWhenFull = box->toPlainText();
                                  // One character less leaves 1022, so of the next "yz" the y fits
                                  // as number 1023 and the z is refused.
                                  QTest::keyClick(box, Qt::Key_Backspace);
                                  QTest::keyClicks(box, "yz");
                                  typedAfterDelete = box->toPlainText();
                              }));
    QCOMPARE(pasted.size(), 1023);
    QCOMPARE(pasted, QString(1023, 'x'));
    QCOMPARE(typedWhenFull, pasted);
    QCOMPARE(typedAfterDelete, QString(1022, 'x') + 'y');
}

void HouseReportTest::layoutFollowsTheTemplate() {
    TWindowSession session(AllProfiles());
    session.Select(Male1999);
    // Taken in global coordinates, because the geometry of a top-level dialog is given in those
    // too.
    const QPoint clientOrigin = session.MainWindow().ClientArea().mapToGlobal(QPoint(0, 0));
    QVERIFY(session.RunReport(
        [&] { session.Action("cmHouseReport").trigger(); },
        [&](QDialog& dialog) {
            QCOMPARE(dialog.objectName(), QStringLiteral("GenerateReport1Dialog"));
            QCOMPARE(dialog.windowTitle(), QStringLiteral("Finding your Suitable House"));
            QCOMPARE(dialog.size(), QSize(380, 440));
            QCOMPARE(dialog.geometry().topLeft(), clientOrigin);
            QCOMPARE(dialog.parentWidget(), &session.MainWindow());

            auto* ok = Child<QPushButton>(dialog, "OkButton");
            // Centred: 380 less 48 leaves 332, half of which is 166.
            QCOMPARE(ok->geometry(), QRect(166, 400, 48, 28));
            QVERIFY(ok->isDefault());
            auto* box = Child<QPlainTextEdit>(dialog, "DetailsBox");
            QCOMPARE(box->geometry(), QRect(28, 326, 324, 64));
            QVERIFY(!box->isReadOnly());
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            QVERIFY(box->focusPolicy() & Qt::TabFocus);

            // Three by three squares of 80 without gaps, from x 70 to 310 in a width of 380. The
            // order must match SectorButtonNames, since the loop pairs the two by index.
            const QPoint places[] = {{70, 50},   {150, 50}, {230, 50},  {70, 130}, {150, 130},
                                     {230, 130}, {70, 210}, {150, 210}, {230, 210}};
            for (int i = 0; i < SectorButtonNames.size(); ++i) {
                auto* button = Child<QPushButton>(dialog, SectorButtonNames[i]);
                QCOMPARE(button->geometry(), QRect(places[i], QSize(80, 80)));
                QVERIFY(!button->isDefault());
                // In a QDialog an auto-default button becomes the default when it gets the focus,
                // so Enter would press the sector and no longer OK.
                QVERIFY(!button->autoDefault());
                QVERIFY(button->focusPolicy() & Qt::TabFocus);
                QVERIFY(button->isVisible());
            }
        }));
}

void HouseReportTest::paintsTheProfileHeadingAndTheCompassPoints() {
    TWindowSession session(AllProfiles());
    session.Select(Male1950);
    QVERIFY(session.RunReport(
        [&] { session.Action("cmHouseReport").trigger(); },
        [&](QDialog& dialog) {
            const QRect heading(0, 0, 380, 25);
            // Both images are brought to RGB32, as a difference in format alone could make equal
            // pictures compare as different.
            QCOMPARE(dialog.grab(heading).toImage().convertToFormat(QImage::Format_RGB32),
                     ExpectedHeading(dialog, heading.size(), Male1950));
            // The name is blue from x 65 on and the word before it is black. The counts are lower
            // bounds, so they don't depend on exact glyph shapes.
            QVERIFY(CountPixels(dialog, QRect(65, 5, 200, 16), IsBlue) > 50);
            QCOMPARE(CountPixels(dialog, QRect(15, 5, 45, 16), IsBlue), 0);
            QVERIFY(CountPixels(dialog, QRect(15, 5, 45, 16), IsBlack) > 20);

            // North and South above and below the grid, West and East beside its
            // middle row, h / 2 - 60 from the top.
            const int labelsY = dialog.height() / 2 - 60;
            for (const QRect& label : {QRect(170, 30, 40, 16), QRect(170, 295, 40, 16),
                                       QRect(30, labelsY, 35, 16), QRect(320, labelsY, 35, 16)}) {
                QVERIFY(CountPixels(dialog, label, IsBlack) > 10);
            }
            // These strips end just above the two side labels; black in them would mean that a
            // label sits too high.
            for (const QRect& clear :
                 {QRect(30, labelsY - 20, 35, 18), QRect(320, labelsY - 20, 35, 18)}) {
                QCOMPARE(CountPixels(dialog, clear, IsBlack), 0);
            }
            // All 500 pixels of a patch in the left margin must have the background colour.
            QCOMPARE(CountPixels(dialog, QRect(0, 300, 25, 20), IsReportGrey), 25 * 20);
        }));
}

// Both readings must show the same heading, so one test runs against either dialog.
void HouseReportTest::aLongNameIsCutButGenderAndDateStay_data() {
    QTest::addColumn<QString>("action");
    QTest::newRow("house reading") << "cmHouseReport";
    QTest::newRow("numerology reading") << "cmNumerologyReport";
}

// The heading has the dialog's width less its margins; the whole list text is
// the line's tool tip and what a screen reader names it.
void HouseReportTest::aLongNameIsCutButGenderAndDateStay() {
    QFETCH(QString, action);
    const TProfileRecord longName = MakeRecord(
        "Alexandrina Wilhelmina Konstantinopoulou-Featherstonehaugh Abernathy Smythe Jr K", 0, "4",
        "2", "1985");
    const QString listText = QString::fromLatin1(FieldText(longName.ListText));
    TWindowSession session({longName, Male1999});
    session.Select(longName);
    QVERIFY(session.RunReport(
        [&] { session.Action(action.toLatin1()).trigger(); },
        [&](QDialog& dialog) {
            auto* line = Child<QLabel>(dialog, "ProfileLine");
            QCOMPARE(line->toolTip(), listText);
            QCOMPARE(line->accessibleName(), listText);
            // The label holds no text of its own, so what it shows can only be checked in the
            // pixels below.
            QCOMPARE(line->text(), QString());
            QCOMPARE(line->geometry().left(), 65);
            QCOMPARE(line->geometry().right(), dialog.width() - 16);

            const QFontMetrics metrics(dialog.font());
            const QString kept = ", Female, 4 Feb 1985";
            // The tail is measured first and the name gets what is left, so gender and date are
            // never the part that is cut.
            const int room = line->width() - metrics.horizontalAdvance(kept);
            const QString shown =
                metrics.elidedText(listText.chopped(kept.size()), Qt::ElideRight, room) + kept;
            // Guards the test itself: if the name fitted, no ellipsis would appear and the cutting
            // would go unchecked.
            QVERIFY(shown.contains(QChar(0x2026)));
            QVERIFY(metrics.horizontalAdvance(shown) <= line->width());
            const QRect heading(0, 0, dialog.width(), 25);
            QImage expected(heading.size(), QImage::Format_RGB32);
            expected.fill(QColor(200, 200, 200));
            QPainter painter(&expected);
            painter.setFont(dialog.font());
            painter.setPen(Qt::black);
            // drawText places the baseline, so adding the ascent puts the top of the line at y 5.
            painter.drawText(15, 5 + metrics.ascent(), "Profile:");
            painter.setPen(QColor(0, 0, 255));
            painter.drawText(65, 5 + metrics.ascent(), shown);
            painter.end();
            QCOMPARE(dialog.grab(heading).toImage().convertToFormat(QImage::Format_RGB32),
                     expected);
        }));
}

// The reading in Chinese: the buttons and the texts name the sectors and the
// trigram as feng shui does, the profile line writes the date as Chinese does.
void HouseReportTest::inChineseEverySectorHasItsClassicalName() {
    // Declared before the session so that the language is in place when the window is built and
    // outlives it.
    const TReaderLanguage chinese(QStringLiteral("zh_TW"));
    QVERIFY(chinese.Loaded);
    TWindowSession session(AllProfiles());
    session.Select(Male1999);
    QStringList captions;
    QString north;
    QString centre;
    QString profileLine;
    QVERIFY(session.RunReport([&] { session.Action("cmHouseReport").trigger(); },
                              [&](QDialog& dialog) {
                                  captions = Captions(dialog);
                                  north = ClickAndRead(dialog, "SectorButton1003");
                                  centre = ClickAndRead(dialog, CentreButton);
                                  profileLine = Child<QLabel>(dialog, "ProfileLine")->toolTip();
                              }));
    // Same places as in the English row for kua 1: 六煞 stands for Irritation, 伏位 for Excellent, and
    // so on.
    QCOMPARE(captions, QStringList({"六煞", "伏位", "五鬼", "禍害", "坎（1）", "天醫", "絕命",
                                    "延年", "生氣"}));
    QCOMPARE(north.section('\n', 0, 0), QStringLiteral("這是你的伏位方位。"));
    // Only the first two paragraphs are compared whole. The group line after them is checked just
    // for its East group name.
    QCOMPARE(centre.section(QStringLiteral("\n\n"), 0, 1),
             QStringLiteral("你屬於坎（1）命卦。\n\n最適合你的房屋是大門朝向北的房屋。"));
    QVERIFY2(centre.contains(QStringLiteral("東四命")), qPrintable(centre));
    // Read from the tool tip, because the label's own text is empty. The name stays as entered;
    // gender, date and commas are the Chinese ones.
    QCOMPARE(profileLine, QStringLiteral("Zevo Dodo，男，1999年3月5日"));
}

// Creates the QApplication that the widgets need. The moc include after it is required because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(HouseReportTest)
#include "HouseReportTest.moc"
