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
