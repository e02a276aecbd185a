// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReadingPages.h"

#include "core/arithmetic/DirectionChart.h"
#include "core/words/ReportTexts.h"
#include "gui/text/Translated.h"
#include "tests/support/qt/ReaderLanguage.h"

#include <QFontMetricsF>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace tessivar;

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
};

QTEST_MAIN(ReadingPagesTest)
#include "ReadingPagesTest.moc"
