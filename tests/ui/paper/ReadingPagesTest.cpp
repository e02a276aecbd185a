// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReadingPages.h"

#include "core/arithmetic/DirectionChart.h"
#include "core/report/Household.h"
#include "core/report/Reading.h"
#include "core/words/ReportTexts.h"
#include "gui/paper/ReadingPdf.h"
#include "gui/text/Translated.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/ReaderLanguage.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>

using namespace tessivar;

namespace {

QString PdfText(const QString& file) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), file, QStringLiteral("-")});
    return tool.waitForFinished(60000) ? QString::fromUtf8(tool.readAllStandardOutput())
                                       : QString();
}

bool HasLineStarting(const QString& text, const QString& start) {
    const QStringList lines = text.split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(),
                       [&start](const QString& line) { return line.startsWith(start); });
}

} // namespace

class ReadingPagesTest : public QObject {
    Q_OBJECT

private slots:
    void eachSectorNameFitsItsChartCell_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        for (const char* language : {"de", "es", "zh_CN", "zh_TW"}) {
            QTest::newRow(language) << QString::fromLatin1(language);
        }
    }

    // German's "Langlebigkeit" at the usual size ran over both edges of its
    // cell; English keeps the size it always had.
    void eachSectorNameFitsItsChartCell() {
        QFETCH(QString, language);
        const testing::TReaderLanguage reader(language);
        QVERIFY(language.isEmpty() || reader.Loaded);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QPdfWriter pdf(folder.filePath(QStringLiteral("chart.pdf")));
        const int usualSize = ChartNameFont(QStringLiteral("Tod"), &pdf).pixelSize();
        for (TSectorKind kind = 1; kind <= 9; ++kind) {
            if (kind == 5) {
                continue;
            }
            const QString name = Translated(SectorCaption(kind));
            QVERIFY(!name.isEmpty());
            const QFont font = ChartNameFont(name, &pdf);
            const QFontMetricsF metrics(font, &pdf);
            for (const QString& word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                QVERIFY2(metrics.horizontalAdvance(word) <= ChartNameWidth(), qPrintable(word));
            }
            if (language.isEmpty()) {
                QCOMPARE(font.pixelSize(), usualSize);
            }
        }
    }

    void theHeadingIsOneSentence_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("profileLine");
        QTest::addColumn<QString>("householdLine");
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
        QVERIFY(language.isEmpty() || reader.Loaded);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const std::array members = {MakeRecord("Ann Kivu", 0, "1", "1", "1960"),
                                    MakeRecord("Zevo Dodo", 1, "5", "3", "1960")};
        const QString readings = folder.filePath(QStringLiteral("readings.pdf"));
        QVERIFY(WriteReadingsPdf(readings.toStdString(), 1, [&](std::size_t) {
            return std::vector<TReading>{ComposeHouseReading(members[0])};
        }));
        const QString household = folder.filePath(QStringLiteral("household.pdf"));
        QVERIFY(WriteHouseholdPdf(household.toStdString(), ComposeHouseholdReading(members)));
        QVERIFY2(HasLineStarting(PdfText(readings), profileLine), qPrintable(PdfText(readings)));
        QVERIFY2(HasLineStarting(PdfText(household), householdLine),
                 qPrintable(PdfText(household)));
    }
};

QTEST_MAIN(ReadingPagesTest)
#include "ReadingPagesTest.moc"
