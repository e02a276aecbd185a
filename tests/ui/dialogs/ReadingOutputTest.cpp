// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Print and Save as PDF in both report dialogs and the household's, and File >
// Export Readings as PDF, worked as the user works them.
#include "core/ProgramFacts.h"
#include "core/report/Household.h"
#include "core/report/Reading.h"
#include "gui/dialogs/HouseReportDialog.h"
#include "gui/dialogs/HouseholdDialog.h"
#include "gui/dialogs/ReadingAnnouncer.h"
#include "gui/paper/ReadingPdf.h"
#include "tests/support/core/FailingCalls.h"
#include "tests/support/qt/ReportTestSupport.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <optional>
#include <string_view>
#include <unistd.h>
#include <utility>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// After the name come the sex, day, month and year: this record reads "Zevo Dodo, Male, 5 Mar
// 1999" in a PDF's title. The expected texts below hold for these births, so a changed date
// changes them too.
const TProfileRecord Male1999 = MakeRecord("Zevo Dodo", 1, "5", "3", "1999");
const TProfileRecord Female1960 = MakeRecord("Ann Kivu", 0, "1", "1", "1960");
const TProfileRecord Male1950 = MakeRecord("Anton Vell", 1, "17", "11", "1950");

// One row of the tests that run for both report dialogs. Title does three jobs: it is the report
// window's title, the start of the PDF's own title, and the end of the file name suggested for it.
struct TReport {
    const char* Action;
    const char* Title;
    const char* FirstText; // the start of what its first page gives
};
const TReport House = {"cmHouseReport", "Finding your Suitable House",
                       "This is your Irritation sector."};
// Both FirstText values are looked for in the PDF of Male1999, the record the save test selects.
// Another birth there would need another number here.
const TReport Numerology = {"cmNumerologyReport", "Your Numerology Reading", "Talent Number: 36"};

// The line a record has in the profile list, which the pages also carry before their page number,
// so tests can tell whose page they see.
QString ListText(const TProfileRecord& record) {
    return QString::fromLatin1(FieldText(record.ListText));
}

// Runs pdftotext and takes the text from its standard output, which "-" asks for. With -raw the
// text keeps the order in which it was written to the page, and the tests rely on that when they
// look for phrases that run on from one another. If the tool does not start or finish within a
// minute the result is empty, so a caller's contains() fails instead of the run hanging.
QString PdfText(const QString& file) {
    QProcess tool;
    tool.start("pdftotext", {"-raw", file, "-"});
    return tool.waitForFinished(60000) ? QString::fromUtf8(tool.readAllStandardOutput())
                                       : QString();
}

// Answers every message box that comes up while this lives, Yes where it
// asks and OK where it tells, noting what each said.
class TBoxAnswers {
public:
    // A message box blocks the code that opened it in an event loop of its own, so the test cannot
    // answer it from the next line. The timer goes on firing inside that loop and clicks from
    // there. The lambda holds this object, and the connection ends with Timer, which is a member.
    TBoxAnswers() {
        QObject::connect(&Timer, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible() || box == Last) {
                return;
            }
            // Remembered before the click, so that a box still closing at the next tick is neither
            // noted nor clicked twice. Being a QPointer, Last turns null once the box is
            // destroyed, and a later box at the same address still counts as new.
            Last = box;
            Texts << box->text();
            // button() gives null where the box has no such button, which is how a question is
            // told from a notice. A box met here has to offer Yes or OK.
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes != nullptr ? yes : box->button(QMessageBox::Ok))->click();
        });
        Timer.start(10);
    }

    // In the order the boxes came up. Tests compare the whole list or index into it, so an
    // unexpected box shows as a failure too.
    QStringList Texts;

private:
    QTimer Timer;
    QPointer<QMessageBox> Last;
};

// What the dialog's line under its controls says a PDF went to, and what a
// screen reader heard of it; empty while none was written.
struct TSavedSeen {
    QString Line;
    QString Heard;
};
// A label or announcer that is missing, or a label that is hidden, gives an empty string, so
// callers can compare without checking for null. isVisible() also needs the dialog itself to be on
// screen.
TSavedSeen SavedSeen(const QWidget& dialog) {
    auto* line = dialog.findChild<QLabel*>("SavedLine");
    auto* announcer = dialog.findChild<TReadingAnnouncer*>("SavedAnnouncer");
    return {line != nullptr && line->isVisible() ? line->text() : QString(),
            announcer != nullptr ? announcer->Reading() : QString()};
}

// A failed check returns from this function only: the test is marked as failed, but its caller
// goes on with the next line.
void VerifySavedTo(const QWidget& dialog, const QString& file) {
    const TSavedSeen seen = SavedSeen(dialog);
    const QString expected = "Saved to " + QFileInfo(file).absoluteFilePath();
    QCOMPARE(seen.Line, expected);
    QCOMPARE(seen.Heard, expected);
    // Under every other control, inside the dialog.
    auto* line = dialog.findChild<QLabel*>("SavedLine");
    // The label can be used without a null check here: a missing one gives an empty Line, and the
    // comparison with "Saved to ..." above would already have returned.
    QVERIFY(dialog.rect().contains(line->geometry()));
    // Only direct children are compared, since geometry() is in the parent's coordinates and means
    // something else for a widget nested deeper.
    for (QWidget* other : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other != line && other->isVisible()) {
            QVERIFY2(!line->geometry().intersects(other->geometry()),
                     qPrintable(other->objectName()));
        }
    }
}

// The files of a folder, hidden ones too.
QStringList NamesIn(const QString& folder) {
    // entryList() sorts by name, so two listings of an unchanged folder are equal. Hidden entries
    // count because a temporary file left behind may begin with a dot.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// A type must be known to the meta-type system before it can be a column of test data and be
// fetched with QFETCH.
Q_DECLARE_METATYPE(TReport)
Q_DECLARE_METATYPE(TCall)
Q_DECLARE_METATYPE(TFileOperation)

class ReadingOutputTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this slot once before the others, then the tests in the order declared. A slot
    // ending in _data is no test of its own: it fills the rows for the test whose name it begins
    // with.
    void initTestCase();
    void printOpensThePreviewOfTheReading_data();
    void printOpensThePreviewOfTheReading();
    void saveAsPdfWritesTheFileNamed_data();
    void saveAsPdfWritesTheFileNamed();
    void outputButtonsCoverNoControlAndAreNamed_data();
    void outputButtonsCoverNoControlAndAreNamed();
    void exportWritesEveryProfileOrTheSelectedOne_data();
    void exportWritesEveryProfileOrTheSelectedOne();
    void theLastPdfFolderIsKept_data();
    void theLastPdfFolderIsKept();
    void aHouseholdPrintsAndSavesItsPages();
    void exportStartedOnDotSuggestsTheFolderName();
    void cancelledExportLeavesNoFile();
    void exportIsRefusedWhileAReportIsOpen();
    void aNoticeShowsInTheDialogAndOnThePage();
    void noPdfPathWritesOverWhatIsNoPdf_data();
    void noPdfPathWritesOverWhatIsNoPdf();
    void aPdfIsWrittenThroughTheFileLayersCalls_data();
    void aPdfIsWrittenThroughTheFileLayersCalls();

private:
    // The file dialog keeps its settings here, and the documents folder is in it.
    TTempDir Home;
};

void ReadingOutputTest::initTestCase() {
    // Set before any test opens a window, since Qt's standard paths are worked out from these
    // variables. The tests then read and write settings below Home and leave those of the user
    // running them alone. With no other folder configured there, the documents folder is
    // HOME/Documents.
    qputenv("HOME", PathText(Home).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", FilePathText(Home, "config").toLocal8Bit());
    QVERIFY(QDir(PathText(Home)).mkpath("Documents"));
    // No print server: the printer behind the preview is Qt's PDF printer.
    qputenv("CUPS_SERVER", FilePathText(Home, "no-cups").toLocal8Bit());
    // A skip in initTestCase skips every test of the class. pdfinfo, used by the print test, comes
    // in the same package, so one check does for both.
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) {
        QSKIP("poppler-utils is not installed (scripts/install-deps.sh test)");
    }
}

void ReadingOutputTest::printOpensThePreviewOfTheReading_data() {
    QTest::addColumn<TReport>("report");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("house, Print button") << House << false;
    QTest::newRow("house, Ctrl+P") << House << true;
    QTest::newRow("numerology, Print button") << Numerology << false;
    QTest::newRow("numerology, Ctrl+P") << Numerology << true;
}

// The test hands RunReport two steps: one triggers the action that opens the report, the other
// works in the dialog that came up. What the inner lambdas see is kept in locals and compared
// after the dialogs are gone.
void ReadingOutputTest::printOpensThePreviewOfTheReading() {
    QFETCH(TReport, report);
    QFETCH(bool, byKey);
    TWindowSession session({Male1999});
    session.Select(Male1999);
    int pages = 0;
    QString previewTitle;
    const TTempDir out;
    const QString printed = FilePathText(out, "printed.pdf");
    QVERIFY(session.RunReport(
        [&] { session.Action(report.Action).trigger(); },
        [&](QDialog& dialog) {
            // Has to be set up before the key or click below, because that call returns only when
            // the preview has closed. Whatever dialog comes up is closed, preview or not, as an
            // open one would hold the test up for good.
            WhenModal([&](QWidget* modal) {
                auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
                if (preview != nullptr) {
                    auto* widget = preview->findChild<QPrintPreviewWidget*>();
                    // The preview counts its pages when it lays them out, which may be after it is
                    // shown, so the count is waited for and not read at once.
                    QTRY_VERIFY(widget->pageCount() > 0);
                    pages = widget->pageCount();
                    previewTitle = preview->parentWidget()->windowTitle();
                    // The PDF printer the test prints to.
                    QCOMPARE(preview->printer()->outputFormat(), QPrinter::PdfFormat);
                    // With a file name set, the preview's print() writes a PDF there and asks for
                    // nothing. The dialog must then report the file just as Save as PDF does,
                    // which the check after the click looks at.
                    preview->printer()->setOutputFileName(printed);
                    widget->print();
                }
                modal->close();
            });
            QCOMPARE(SavedSeen(dialog).Line, QString());
            if (byKey) {
                QTest::keySequence(&dialog, QKeySequence::Print);
            } else {
                QTest::mouseClick(Child<QPushButton>(dialog, "PrintButton"), Qt::LeftButton);
            }
            VerifySavedTo(dialog, printed);
        }));
    // Still 0 if no preview came up, since nothing else sets it.
    QVERIFY(pages >= 1);
    QCOMPARE(previewTitle, QString::fromLatin1(report.Title));
    // Printed to a file, it has the reading's title, and its pages say how many.
    QProcess info;
    // pdfinfo pads its labels with blanks, hence the " +" in the pattern. For the house report the
    // line sought ends in "Finding your Suitable House: Zevo Dodo, Male, 5 Mar 1999".
    info.start("pdfinfo", {printed});
    QVERIFY(info.waitForFinished(60000));
    const QString said = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(said.contains(QRegularExpression(
                 QString("Title: +%1: Zevo Dodo, Male, 5 Mar 1999\n").arg(report.Title))),
             qPrintable(said));
    // The total printed on the page has to be the one the preview counted, so the two layouts must
    // agree.
    QVERIFY(PdfText(printed).contains(QString("Page 1 of %1").arg(pages)));
}

void ReadingOutputTest::saveAsPdfWritesTheFileNamed_data() {
    QTest::addColumn<TReport>("report");
    QTest::newRow("house") << House;
    QTest::newRow("numerology") << Numerology;
}

void ReadingOutputTest::saveAsPdfWritesTheFileNamed() {
    QFETCH(TReport, report);
    TWindowSession session({Male1999});
    session.Select(Male1999);
    const TTempDir out;
    const QString file = FilePathText(out, "reading.pdf");
    QString suggested;
    QVERIFY(session.RunReport([&] { session.Action(report.Action).trigger(); },
                              [&](QDialog& dialog) {
                                  // Arranged before the click, which does not return until the
                                  // file dialog has been answered. The dialog's own proposal is
                                  // noted in suggested before the test's file replaces it.
                                  ChoosePdfFile(file, &suggested);
                                  QTest::mouseClick(Child<QPushButton>(dialog, "SavePdfButton"),
                                                    Qt::LeftButton);
                                  VerifySavedTo(dialog, file);
                              }));
    // For the numerology report this is "Zevo Dodo - Your Numerology Reading.pdf" in the documents
    // folder.
    QCOMPARE(suggested, QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                            .filePath(QString("Zevo Dodo - %1.pdf").arg(report.Title)));
    const QString text = PdfText(file);
    QVERIFY2(text.contains(report.FirstText), qPrintable(text));
    QVERIFY(text.contains(ListText(Male1999) + " Page 1"));
    // Hidden files are listed as well, so a temporary file left beside the PDF fails the test.
    QCOMPARE(QDir(PathText(out)).entryList(QDir::Files | QDir::Hidden), QStringList{"reading.pdf"});
}

void ReadingOutputTest::outputButtonsCoverNoControlAndAreNamed_data() {
    QTest::addColumn<TReport>("report");
    QTest::newRow("house") << House;
    QTest::newRow("numerology") << Numerology;
}

void ReadingOutputTest::outputButtonsCoverNoControlAndAreNamed() {
    QFETCH(TReport, report);
    TWindowSession session({Male1999});
    session.Select(Male1999);
    QVERIFY(session.RunReport(
        [&] { session.Action(report.Action).trigger(); },
        [&](QDialog& dialog) {
            auto* print = Child<QPushButton>(dialog, "PrintButton");
            auto* save = Child<QPushButton>(dialog, "SavePdfButton");
            QCOMPARE(print->text(), QString::fromUtf8("Print\u2026"));
            QCOMPARE(save->text(), QString::fromUtf8("Save as PDF\u2026"));
            // The visible text ends in an ellipsis, but the name given to a screen reader leaves
            // it out. The two are set apart, so a changed caption needs both.
            QCOMPARE(print->accessibleName(), QStringLiteral("Print"));
            QCOMPARE(save->accessibleName(), QStringLiteral("Save as PDF"));
            for (QPushButton* output : {print, save}) {
                QVERIFY(dialog.rect().contains(output->geometry()));
                // As the dialog's default button, either of these would take the Enter key and
                // start an output the user did not ask for.
                QVERIFY(!output->isDefault());
                for (QWidget* other : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                    if (other != print && other != save && other->isVisible()) {
                        QVERIFY2(!output->geometry().intersects(other->geometry()),
                                 qPrintable(other->objectName()));
                    }
                }
            }
        }));
}

void ReadingOutputTest::exportWritesEveryProfileOrTheSelectedOne_data() {
    QTest::addColumn<bool>("select");
    QTest::addColumn<bool>("chooseAll");
    QTest::newRow("no selection: every profile") << false << true;
    QTest::newRow("a selection, kept") << true << false;
    QTest::newRow("a selection, every profile chosen") << true << true;
}

// With a row selected the choice comes first, the keyboard on the checked
// choice, so Enter exports what is checked; without one, nothing is asked but
// the file's name. Once written, the status box says where.
void ReadingOutputTest::exportWritesEveryProfileOrTheSelectedOne() {
    QFETCH(bool, select);
    QFETCH(bool, chooseAll);
    TWindowSession session({Male1999, Female1960, Male1950});
    if (select) {
        session.Select(Female1960);
    }
    const TTempDir out;
    const QString file = FilePathText(out, "all.pdf");
    QString suggested;
    bool asked = false;
    QString allCaption, focused;
    bool titleHasRoom = false;
    bool active = false;
    // With a selection two dialogs follow each other. The file dialog's answer is therefore set up
    // inside the handler of the first, before the Return key that accepts it and lets the second
    // open.
    if (select) {
        WhenModal([&](QWidget* modal) {
            asked = modal->objectName() == "ExportChoiceDialog";
            // An arrow moves among the choices only once the dialog has the keyboard.
            active = WaitUntilActive(modal);
            auto* all = modal->findChild<QRadioButton*>("AllProfilesButton");
            QVERIFY(all != nullptr);
            allCaption = all->text();
            focused = modal->focusWidget() ? modal->focusWidget()->objectName() : QString();
            // The title bar cuts a title that is wider than its window, so the dialog has to be
            // wider than the title's text.
            titleHasRoom =
                modal->width() > modal->fontMetrics().horizontalAdvance(modal->windowTitle());
            ChoosePdfFile(file, &suggested);
            if (chooseAll) {
                // The selected profile's button starts out checked and focused. Up moves focus and
                // check together to the choice of every profile, and the Return that follows goes
                // to whichever widget then has the focus.
                QTest::keyClick(modal->focusWidget(), Qt::Key_Up);
            }
            QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
        });
    } else {
        ChoosePdfFile(file, &suggested);
    }
    const QString before = session.Status();
    session.Action("cmExportReadings").trigger();
    QCOMPARE(asked, select);
    if (select) {
        QVERIFY(active);
        QCOMPARE(allCaption, QStringLiteral("every profile, 3 in all"));
        QCOMPARE(focused, QStringLiteral("SelectedProfileButton"));
        QVERIFY(titleHasRoom);
    }
    // True for the second data row alone: nothing selected, or every profile chosen, gives the PDF
    // of all three. Each expectation below turns on this, from the suggested name to whose pages
    // are in the file.
    const bool one = select && !chooseAll;
    // The window works in the current folder.
    const QString folder = QDir::current().dirName();
    QCOMPARE(QFileInfo(suggested).fileName(),
             one ? QStringLiteral("Ann Kivu - Readings.pdf") : folder + " - Readings.pdf");
    QVERIFY(QFile::exists(file));
    const QString text = PdfText(file);
    // Several profiles open with their summary on the first page.
    QVERIFY2(text.contains(ListText(Female1960) + (one ? " Page 1 of" : " Page 2 of")),
             qPrintable(text));
    QCOMPARE(text.startsWith(QStringLiteral("Readings of 3 profiles Page 1 of")), !one);
    for (const TProfileRecord& record : {Male1999, Male1950}) {
        QCOMPARE(text.contains(ListText(record)), !one);
    }
    // Compared with the text from before the export, so that a status left over from earlier
    // cannot pass for the new one.
    QVERIFY(session.Status() != before);
    QCOMPARE(session.Status(), "The readings were written to " + file);
}

// The file dialogs of Save as PDF and of the export start where the last PDF
// went, kept with the settings.
void ReadingOutputTest::aHouseholdPrintsAndSavesItsPages() {
    // The year 2999 gives Zed no chart, so one household covers both kinds of member. In the row
    // "North West Irritation (bad) no chart" the first entry is Ann's and the second Zed's, and
    // the directions good for everyone come from Ann's chart alone.
    const std::vector<TProfileRecord> members = {MakeRecord("Ann", 1, "1", "7", "1999"),
                                                 MakeRecord("Zed", 1, "1", "7", "2999")};
    QWidget owner;
    ShowAndWait(owner);
    THouseholdDialog dialog(owner, owner, ComposeHouseholdReading(members));
    dialog.show();
    // A key sequence reaches a shortcut only in the active window, so Ctrl+P below would do
    // nothing before this.
    QVERIFY(WaitUntilActive(&dialog));
    auto* print = Child<QPushButton>(dialog, "PrintButton");
    auto* save = Child<QPushButton>(dialog, "SavePdfButton");
    for (QPushButton* output : {print, save}) {
        QVERIFY(dialog.rect().contains(output->geometry()));
        for (QWidget* other : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != print && other != save && other->isVisible()) {
                QVERIFY2(!output->geometry().intersects(other->geometry()),
                         qPrintable(other->objectName()));
            }
        }
    }

    int pages = 0;
    QString documentName;
    WhenModal([&](QWidget* modal) {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(modal)) {
            auto* widget = preview->findChild<QPrintPreviewWidget*>();
            QTRY_VERIFY(widget->pageCount() > 0);
            pages = widget->pageCount();
            // Read from the printer while the preview is alive, as the printer may go with it. The
            // name lists the members after the report's title.
            documentName = preview->printer()->docName();
        }
        modal->close();
    });
    QTest::keySequence(&dialog, QKeySequence::Print);
    QCOMPARE(pages, 1);
    QCOMPARE(documentName, QStringLiteral("Household Reading: Ann, Zed"));
    // A preview closed unprinted wrote nothing, and says nothing.
    QCOMPARE(SavedSeen(dialog).Line, QString());

    const TTempDir out;
    const QString file = FilePathText(out, "household.pdf");
    QString suggested;
    ChoosePdfFile(file, &suggested);
    QTest::mouseClick(save, Qt::LeftButton);
    VerifySavedTo(dialog, file);
    QCOMPARE(QFileInfo(suggested).fileName(), QStringLiteral("Ann, Zed - Household Reading.pdf"));
    const QString text = PdfText(file);
    for (const char* said :
         {"Household Reading", "Household: Ann, Zed", "North West Irritation (bad) no chart",
          "Good for everyone: North, East, South, South East", "Ann, Zed Page 1 of 1"}) {
        // simplified() turns each run of blanks and line breaks into one blank, so a table row is
        // found even where the tool puts its cells on separate lines.
        QVERIFY2(text.simplified().contains(QString::fromLatin1(said)), said);
    }
    QCOMPARE(QDir(PathText(out)).entryList(QDir::Files | QDir::Hidden),
             QStringList{"household.pdf"});
}

void ReadingOutputTest::theLastPdfFolderIsKept_data() {
    QTest::addColumn<bool>("settingsKeepIt");
    QTest::newRow("kept in the settings") << true;
    // The folder is this run's all the same, and the first Save as PDF… says
    // it will not last.
    QTest::newRow("a file where the settings folder goes") << false;
}

void ReadingOutputTest::theLastPdfFolderIsKept() {
    QFETCH(bool, settingsKeepIt);
    const QString settings = FilePathText(Home, "config/tessivar");
    if (!settingsKeepIt) {
        // Nothing may have been written there yet, and then the rename fails with nothing to move.
        // Only a folder that exists and cannot be moved stops the test.
        QVERIFY(QDir().rename(settings, settings + ".kept") || !QFileInfo::exists(settings));
        // A plain file with the folder's name keeps the folder from being made, whoever runs the
        // test. Permissions taken away would not stop root.
        QVERIFY(WriteFileBytes("in the way", settings));
    }
    TWindowSession session({Male1999, Female1960});
    session.Select(Male1999);
    const TTempDir out;
    const TBoxAnswers answers;
    QVERIFY(session.RunReport([&] { session.Action("cmHouseReport").trigger(); },
                              [&](QDialog& dialog) {
                                  ChoosePdfFile(FilePathText(out, "first.pdf"));
                                  QTest::mouseClick(Child<QPushButton>(dialog, "SavePdfButton"),
                                                    Qt::LeftButton);
                              }));
    QVERIFY(QFile::exists(FilePathText(out, "first.pdf")));
    QString suggested;
    // A profile is still selected, so the export asks for its choice first. Return accepts it, and
    // the file dialog after it gets the second name and shows which folder it starts in.
    WhenModal([&](QWidget* modal) {
        ChoosePdfFile(FilePathText(out, "second.pdf"), &suggested);
        QTest::keyClick(modal->focusWidget(), Qt::Key_Return);
    });
    session.Action("cmExportReadings").trigger();
    QCOMPARE(QFileInfo(suggested).absolutePath(), QFileInfo(PathText(out)).absoluteFilePath());
    QVERIFY(QFile::exists(FilePathText(out, "second.pdf")));
    if (settingsKeepIt) {
        QCOMPARE(answers.Texts, QStringList());
        return;
    }
    // Two PDFs were written but only one box came up: the warning is not repeated for the export.
    // The folder was still suggested, so it was kept in memory.
    QCOMPARE(answers.Texts, QStringList{"The PDF's folder could not be kept in " + settings +
                                        "/tessivar.conf; it holds until " +
                                        QString::fromLatin1(ProgramName) + " ends."});
    QCOMPARE(FileBytes(settings), QByteArray("in the way"));
    // Home serves every test in this class, so the real settings folder goes back for those that
    // follow. The rename's result is not checked because there may have been none to set aside.
    QVERIFY(QFile::remove(settings));
    QDir().rename(settings + ".kept", settings);
}

// A window started on "." (`tessivar .`) suggests the folder's own name.
void ReadingOutputTest::exportStartedOnDotSuggestsTheFolderName() {
    TWindowSession session({Male1999});
    // The session supplies the folder and its profiles; this second window, opened on ".", is the
    // one under test.
    TMainWindow window(std::filesystem::path("."), std::nullopt);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const TTempDir out;
    QString suggested;
    ChoosePdfFile(FilePathText(out, "all.pdf"), &suggested);
    Child<QAction>(window, "cmExportReadings")->trigger();
    // The path as typed would give ". - Readings.pdf"; the name has to come from the folder that
    // "." leads to.
    QCOMPARE(QFileInfo(suggested).fileName(), QDir::current().dirName() + " - Readings.pdf");
}

// A long export shows its progress already while it counts the pages (the
// first half of its steps); Cancel there leaves no file at all.
void ReadingOutputTest::cancelledExportLeavesNoFile() {
    // Enough profiles for the progress dialog to come up and for a 20 ms timer to catch it in the
    // first half. With two steps a profile the maximum is 6000, and a value up to 3000 means pages
    // are still being counted.
    constexpr int Profiles = 3000;
    TWindowSession session(NumberedRecords(Profiles));
    const TTempDir out;
    bool progressSeen = false;
    bool stillCounting = false;
    auto* canceller = new QTimer;
    QObject::connect(canceller, &QTimer::timeout, [&] {
        // Null until the export has made its progress dialog, so the first ticks may find nothing.
        // The timer fires during the export only because the export lets events through while it
        // works.
        auto* progress = session.MainWindow().findChild<QProgressDialog*>("ExportProgress");
        if (progress != nullptr && progress->isVisible()) {
            progressSeen = true;
            // Two steps a profile: its pages counted, then painted.
            stillCounting = progress->maximum() == 2 * Profiles && progress->value() <= Profiles;
            // Stopped before the cancel, so that no later tick overwrites what was noted or
            // cancels again.
            canceller->stop();
            progress->cancel();
        }
    });
    // Nothing selected: the file dialog comes first.
    ChoosePdfFile(FilePathText(out, "cancelled.pdf"));
    canceller->start(20);
    session.Action("cmExportReadings").trigger();
    // Goes before the checks, any of which may return early: its lambda refers to locals of this
    // test and must not outlive them.
    delete canceller;
    QVERIFY(progressSeen);
    QVERIFY(stillCounting);
    QCOMPARE(QDir(PathText(out)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

// Through the command guard: no second dialog comes up over a report.
void ReadingOutputTest::exportIsRefusedWhileAReportIsOpen() {
    TWindowSession session({Male1999});
    session.Select(Male1999);
    bool another = false;
    QVERIFY(session.RunReport([&] { session.Action("cmHouseReport").trigger(); },
                              [&](QDialog&) {
                                  // Here the handler is expected not to run. WhenModal hands back
                                  // its timer so that it can be stopped, since a handler left
                                  // waiting would act on some later dialog and write to a local
                                  // that is gone. The QPointer is null if the timer has already
                                  // been deleted.
                                  const QPointer<QTimer> watcher = WhenModal([&](QWidget* modal) {
                                      another = true;
                                      modal->close();
                                  });
                                  session.Action("cmExportReadings").trigger();
                                  if (watcher) {
                                      watcher->stop();
                                      watcher->deleteLater();
                                  }
                              }));
    QVERIFY(!another);
}

// Empty, it shows nowhere; set, in a line below OK in the dialog and under the
// kua line on paper, in the paper's own words.
void ReadingOutputTest::aNoticeShowsInTheDialogAndOnThePage() {
    QWidget owner;
    owner.show();
    for (const char* notice : {"", "Born before the solar year began"}) {
        // Composed afresh for each round, then given or cleared of both notices by hand, so the
        // test does not depend on which births bring one about. The two texts differ on purpose,
        // to show which one ends up where.
        TReading reading = ComposeHouseReading(Male1999);
        const bool noted = *notice != '\0';
        const QString onPaper = noted ? QStringLiteral("The paper's words") : QString();
        if (noted) {
            reading.Notice = TPhrase::Verbatim(notice);
            reading.PaperNotice = TPhrase::Verbatim(onPaper.toStdString());
        } else {
            reading.Notice.reset();
            reading.PaperNotice.reset();
        }
        THouseReportDialog dialog(owner, owner, reading);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const auto* line = dialog.findChild<QLabel*>(QStringLiteral("YearNote"));
        // Without a notice the label is not made at all, so it cannot leave an empty row in the
        // dialog.
        QCOMPARE(line != nullptr, *notice != '\0');
        if (line != nullptr) {
            QCOMPARE(line->text(), QString::fromLatin1(notice));
            QVERIFY(line->geometry().top() >=
                    Child<QPushButton>(dialog, "OkButton")->geometry().bottom());
        }

        const TTempDir out;
        const QString file = FilePathText(out, "notice.pdf");
        // The number is how many profiles to write, and the function gives the readings for the
        // profile at an index. Here there is one profile with one reading, so the index is
        // ignored.
        QVERIFY(WriteReadingsPdf(file.toStdString(), 1,
                                 [&](std::size_t) { return std::vector<TReading>{reading}; }));
        const QString text = PdfText(file);
        // With a notice three lines follow each other: the kua line, "The paper's words", and the
        // sentence on the kua group. Without one the first and third must be neighbours, so even a
        // blank line between them fails.
        QVERIFY2(text.contains("Kua and trigram: Kan (1)\n" + onPaper +
                               (onPaper.isEmpty() ? "" : "\n") +
                               "You belong to the Kan (1) kua group."),
                 qPrintable(text));
        if (*notice != '\0') {
            QVERIFY(!text.contains(QString::fromLatin1(notice)));
        }
    }
}

void ReadingOutputTest::noPdfPathWritesOverWhatIsNoPdf_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("why");
    const QString itself = "it is the profile file itself";
    const QString ownFile = "it is one of the program's own files";
    const QString notPdf = "it is not a PDF, and a PDF replaces only a PDF";
    // Where each file is, in the window's folder.
    const struct {
        const char* Target;
        bool Window; // the window's own file
        bool Own;    // one of the program's files by its name
    } targets[] = {
        {"TESSIVAR.DB", true, true},
        {"other/TESSIVAR.DB", false, true},
        {"other/TESSIVAR.DB.bak", false, true},
        {"other/.TESSIVAR.DB.lock", false, true},
        {"other/TESSIVAR.HOMES", false, true},
        {"letter.txt", false, false},
    };
    // Four commands, six targets and five ways to reach them make 120 rows, each with the reason
    // it should be refused for.
    for (const char* command :
         {"print", "cmHouseReport", "cmNumerologyReport", "cmExportReadings"}) {
        for (const auto& target : targets) {
            for (const char* way : {"name", "link", "hard link", "../", "renamed folder"}) {
                // A hard link is a name of its own: what it holds tells.
                const bool byName = target.Own && std::string_view(way) != "hard link";
                // The window's own file is known by any path, a hard link included. For the rest
                // the name decides first: other/TESSIVAR.HOMES through the symbolic link is one of
                // the program's files, but through out/hard.pdf it is merely no PDF. letter.txt is
                // no PDF by every way.
                QTest::addRow("%s, %s, %s", command, target.Target, way)
                    << QString(command) << QString(target.Target) << QString(way)
                    << (target.Window ? itself
                        : byName      ? ownFile
                                      : notPdf);
            }
        }
    }
}

// The window's folder under another name until it goes, then its own again.
class TRenamedFolder {
public:
    // A constructor cannot return a result, so whether the rename worked is left in Renamed for
    // the test to check. The destructor undoes only a rename that took place.
    TRenamedFolder(const QString& from, const QString& to) : From(from), To(to) {
        Renamed =
            ::rename(QFile::encodeName(From).constData(), QFile::encodeName(To).constData()) == 0;
    }
    ~TRenamedFolder() {
        if (Renamed) {
            ::rename(QFile::encodeName(To).constData(), QFile::encodeName(From).constData());
        }
    }
    bool Renamed = false;

private:
    QString From;
    QString To;
};

// Given any path to a file that is no PDF (the window's own file, another
// folder's, its backup, its lock, the homes, a document) and "replace"
// confirmed, every PDF command refuses before anything is written, names the
// file and says why; a renamed folder is still the window's.
void ReadingOutputTest::noPdfPathWritesOverWhatIsNoPdf() {
    QFETCH(QString, command);
    QFETCH(QString, target);
    QFETCH(QString, way);
    QFETCH(QString, why);
    TWindowSession session({Male1999});
    session.Select(Male1999);
    const QString work = QDir::currentPath();
    QVERIFY(QDir(work).mkdir("out"));
    QVERIFY(QDir(work).mkdir("other"));
    // A copy with the same content in another folder: it has the name of the window's file without
    // being it, which separates the first two reasons.
    QVERIFY(QFile::copy(work + "/TESSIVAR.DB", work + "/other/TESSIVAR.DB"));
    QVERIFY(QFile::copy(work + "/TESSIVAR.DB", work + "/other/TESSIVAR.DB.bak"));
    QVERIFY(QFile(work + "/other/.TESSIVAR.DB.lock").open(QIODevice::WriteOnly));
    for (const auto& [name, bytes] : {std::pair{"other/TESSIVAR.HOMES", "{\"homes\": []}"},
                                      std::pair{"letter.txt", "Dear Ann,"}}) {
        QFile file(work + "/" + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Relative, so that it leads to the file in the renamed folder too.
    QCOMPARE(::symlink(QFile::encodeName("../" + target).constData(), "out/link.pdf"), 0);
    // Both links are made from paths relative to the current folder, which is still the window's
    // own at this point. The symbolic link's text is read from where the link lies, so it needs
    // the "../", while the hard link's target is looked up from here.
    QCOMPARE(::link(QFile::encodeName(target).constData(), "out/hard.pdf"), 0);
    // Everything to compare against is read before the folder can be renamed, as these paths lead
    // nowhere afterwards.
    const QByteArray before = testing::FileBytes(work + "/" + target);
    const QByteArray windowFileBefore = session.FileBytes();
    const QStringList names = NamesIn(work);
    const QStringList otherNames = NamesIn(work + "/other");

    const QString moved = work + "-moved";
    // Declared after the session, so it is destroyed first: the folder has its own name back
    // before the session ends, even when a check returns early. The optional leaves the other four
    // ways without a rename.
    std::optional<TRenamedFolder> renamed;
    if (way == "renamed folder") {
        renamed.emplace(work, moved);
        QVERIFY(renamed->Renamed);
    }
    const QString folder = renamed ? moved : work;
    // "name" and "renamed folder" both take the last form and differ in folder alone. For
    // letter.txt, "../" gives out/../letter.txt, which is the same file under a path that does not
    // compare equal as text.
    const QString file = way == "link"        ? folder + "/out/link.pdf"
                         : way == "hard link" ? folder + "/out/hard.pdf"
                         : way == "../"       ? folder + "/out/../" + target
                                              : folder + "/" + target;

    // Has to live through the whole command: it says Yes to replacing the file, then OK to the
    // failure. Without it either box would block the test.
    const TBoxAnswers answers;
    if (command == "cmExportReadings") {
        WhenModal([&](QWidget* choice) {
            ChoosePdfFile(file);
            static_cast<QDialog*>(choice)->accept();
        });
        session.Action("cmExportReadings").trigger();
    } else if (command == "print") {
        QVERIFY(session.RunReport([&] { session.Action("cmHouseReport").trigger(); },
                                  [&](QDialog& dialog) {
                                      WhenModal([&](QWidget* modal) {
                                          auto* preview = qobject_cast<QPrintPreviewDialog*>(modal);
                                          if (preview != nullptr) {
                                              // The name is set on the printer directly, past the
                                              // file dialog and its question about replacing, so
                                              // the refusal must come from the writing itself.
                                              preview->printer()->setOutputFileName(file);
                                              preview->findChild<QPrintPreviewWidget*>()->print();
                                          }
                                          modal->close();
                                      });
                                      QTest::mouseClick(Child<QPushButton>(dialog, "PrintButton"),
                                                        Qt::LeftButton);
                                  }));
    } else {
        QVERIFY(session.RunReport([&] { session.Action(qPrintable(command)).trigger(); },
                                  [&](QDialog& dialog) {
                                      ChoosePdfFile(file);
                                      QTest::mouseClick(Child<QPushButton>(dialog, "SavePdfButton"),
                                                        Qt::LeftButton);
                                      // The failure's box says it all.
                                      QCOMPARE(SavedSeen(dialog).Line, QString());
                                  }));
    }
    QCOMPARE(testing::FileBytes(folder + "/" + target), before);
    QCOMPARE(testing::FileBytes(folder + "/TESSIVAR.DB"), windowFileBefore);
    // The same names as before in all three folders: no temporary file, backup or lock was left by
    // the refused command.
    QCOMPARE(NamesIn(folder), names);
    QCOMPARE(NamesIn(folder + "/other"), otherNames);
    QCOMPARE(NamesIn(folder + "/out"), (QStringList{"hard.pdf", "link.pdf"}));
    // The print asks no file name here; the file dialog asks to replace.
    const qsizetype asked = command == "print" ? 0 : 1;
    // One box for a print, two for the other commands, with the failure last. Checking the size
    // first also keeps the indexing below in range.
    QCOMPARE(answers.Texts.size(), asked + 1);
    if (asked != 0) {
        QVERIFY2(answers.Texts[0].contains("already exists"), qPrintable(answers.Texts[0]));
    }
    const QString told = answers.Texts[asked];
    QVERIFY2(told.startsWith("The PDF could not be written: Cannot write " + folder) &&
                 told.endsWith(": " + why),
             qPrintable(told));
}

void ReadingOutputTest::aPdfIsWrittenThroughTheFileLayersCalls_data() {
    QTest::addColumn<TCall>("call");
    QTest::addColumn<int>("error");
    QTest::addColumn<TFileOperation>("operation");
    // Each row fails one system call with one error and names the step that must be reported for
    // it. Between them they cover the write from the temporary file's first bytes to its exchange
    // with the earlier file.
    QTest::newRow("write") << TCall::Write << ENOSPC << TFileOperation::WriteTemporary;
    QTest::newRow("fsync") << TCall::Sync << EIO << TFileOperation::FlushTemporary;
    QTest::newRow("linkat") << TCall::Link << EXDEV << TFileOperation::NameTemporary;
    QTest::newRow("exchange") << TCall::Exchange << EIO << TFileOperation::Replace;
}

// The PDF's bytes go through the calls a test can fail, as a save's do: an
// earlier file stays, and the failure is the file layer's.
void ReadingOutputTest::aPdfIsWrittenThroughTheFileLayersCalls() {
    QFETCH(TCall, call);
    QFETCH(int, error);
    QFETCH(TFileOperation, operation);
    const TTempDir out;
    const QString file = FilePathText(out, "reading.pdf");
    {
        // The block closes the file, so its bytes are on disk before the writer looks at it. They
        // begin as a PDF does, because any other file would be refused before the failing call was
        // reached.
        QFile earlier(file);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("%PDF-1.4 an earlier file");
    }
    TFailingCalls calls(call, error);
    const TReading reading = ComposeHouseReading(Male1999);
    // The failing calls go in as the last argument, in place of the real ones; the reading and the
    // path are ordinary, so the chosen call is the only thing that can go wrong.
    const TFileStatus written = WriteReadingsPdf(
        file.toStdString(), 1, [&](std::size_t) { return std::vector<TReading>{reading}; }, {},
        calls);
    QCOMPARE(written.Failure.Operation, operation);
    QCOMPARE(written.Failure.Code, SystemError(error));
    // The earlier file is the only one left, so the temporary file was cleared away whichever step
    // failed.
    QCOMPARE(NamesIn(PathText(out)), QStringList{"reading.pdf"});
    QFile kept(file);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("%PDF-1.4 an earlier file"));
}

// Makes the QApplication that widgets need and runs the class. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(ReadingOutputTest)
#include "ReadingOutputTest.moc"
