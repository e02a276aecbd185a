// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReadingPages.h"

#include "core/report/Household.h"
#include "core/report/Reading.h"
#include "gui/paper/ReadingPdf.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/ReaderLanguage.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>

using namespace tessivar;

namespace {

// Waits up to 60 seconds for the tool to end. A tool that cannot be started or runs longer gives a
// null string; the exit code is not looked at, so a tool that fails gives whatever it had printed.
QString ToolOutput(const QString& name, const QStringList& arguments) {
    QProcess tool;
    tool.start(name, arguments);
    return tool.waitForFinished(60000) ? QString::fromUtf8(tool.readAllStandardOutput())
                                       : QString();
}

QString PdfText(const QString& file) {
    // The lone dash sends the text to standard output instead of a file, and -raw keeps it in the
    // order in which it was drawn.
    return ToolOutput(QStringLiteral("pdftotext"),
                      {QStringLiteral("-raw"), file, QStringLiteral("-")});
}

// Without a match the captured text is empty and toInt() gives 0, so output that is missing or
// unreadable fails the comparison with 2 pages instead of passing it.
int PdfPages(const QString& file) {
    static const QRegularExpression pages(QStringLiteral("Pages: +(\\d+)"));
    return pages.match(ToolOutput(QStringLiteral("pdfinfo"), {file})).captured(1).toInt();
}

// Only the start of a line is compared, which lets the zh_CN profile row stop after the name. A
// heading broken before the end of the expected text is not found.
bool HasLineStarting(const QString& text, const QString& start) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(),
                       [&start](const QString& line) { return line.startsWith(start); });
}

} // namespace

// Writes PDFs into a temporary folder and reads them back with the poppler tools: pdftotext for
// the wording of the headings, pdfinfo for the number of pages. A test whose tool is not installed
// is skipped, not failed.
class ReadingPagesTest : public QObject {
    Q_OBJECT

private slots:
    void theHeadingIsOneSentence_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("profileLine");
        QTest::addColumn<QString>("householdLine");
        // The empty language stands for the untranslated English texts; the test then does not ask
        // for a loaded translation.
        QTest::newRow("English") << QString()
                                 << QStringLiteral("Profile: Ann Kivu, Female, 1 Jan 1960")
                                 << QStringLiteral("Household: Ann Kivu, Zevo Dodo");
        QTest::newRow("de") << QStringLiteral("de")
                            << QStringLiteral("Profil: Ann Kivu, weiblich, 1. Januar 1960")
                            << QStringLiteral("Haushalt: Ann Kivu, Zevo Dodo");
        // A full-width colon takes no blank after it.
        QTest::newRow("zh_CN") << QStringLiteral("zh_CN") << QStringLiteral("档案：Ann Kivu，")
                               << QStringLiteral("家庭：Ann Kivu、Zevo Dodo");
    }

    void theHeadingIsOneSentence() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
            QSKIP("pdftotext (Debian package poppler-utils) reads the PDF back");
        }
        QFETCH(QString, language);
        QFETCH(QString, profileLine);
        QFETCH(QString, householdLine);
        const testing::TReaderLanguage reader(language);
        // A named language must really have loaded, or a missing translation would show up only as
        // a puzzling difference in the wording.
        QVERIFY(language.isEmpty() || reader.Loaded);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::array members = {MakeRecord("Ann Kivu", 0, "1", "1", "1960"),
                                    MakeRecord("Zevo Dodo", 1, "5", "3", "1960")};
        const QString readings = folder.filePath(QStringLiteral("readings.pdf"));
        // Only one person is written, so the callback leaves its index unused.
        QVERIFY(WriteReadingsPdf(readings.toStdString(), 1, [&](std::size_t) {
            return std::vector<TReading>{ComposeHouseReading(members[0])};
        }));
        const QString household = folder.filePath(QStringLiteral("household.pdf"));
        QVERIFY(WriteHouseholdPdf(household.toStdString(), ComposeHouseholdReading(members)));
        QVERIFY2(HasLineStarting(PdfText(readings), profileLine), qPrintable(PdfText(readings)));
        QVERIFY2(HasLineStarting(PdfText(household), householdLine),
                 qPrintable(PdfText(household)));
    }

    // Each sample profile's two readings on two pages, on either paper the
    // locale may give, in English and in a translation.
    void aPersonTakesTwoPagesOnA4AndOnLetter_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QPageSize>("paper");
        // Three languages on two papers make six rows, each named after both, such as "zh_CN A4".
        for (const QString& language : {QString(), QStringLiteral("zh_CN"), QStringLiteral("de")}) {
            for (const QPageSize& paper :
                 {QPageSize(QPageSize::A4), QPageSize(QPageSize::Letter)}) {
                QTest::addRow("%s %s", language.isEmpty() ? "en" : qPrintable(language),
                              qPrintable(paper.name()))
                    << language << paper;
            }
        }
    }

    void aPersonTakesTwoPagesOnA4AndOnLetter() {
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
            QSKIP("pdfinfo (Debian package poppler-utils) counts the pages");
        }
        QFETCH(QString, language);
        QFETCH(QPageSize, paper);
        const testing::TReaderLanguage reader(language);
        QVERIFY(language.isEmpty() || reader.Loaded);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("readings.pdf"));
        // Every sample goes to the same file name, so the pages are counted before the next sample
        // is written.
        for (const TProfileRecord& record : SampleRecords()) {
            // The layout is given outright, so the result does not hang on the paper of the
            // machine's locale; the two arguments before it only fill their places.
            QVERIFY(WriteReadingsPdf(
                file.toStdString(), 1, [&](std::size_t) { return ComposeReadings(record); }, {},
                SystemCalls(), QPageLayout(paper, QPageLayout::Portrait, QMarginsF())));
            // Each reading has to fit its page: one that ran over would make the count 3.
            QCOMPARE(PdfPages(file), 2);
        }
    }
};

// Laying out text for a PDF needs Qt's fonts and so an application object, which this macro
// creates before the tests run.
QTEST_MAIN(ReadingPagesTest)
#include "ReadingPagesTest.moc"
