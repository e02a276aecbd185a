// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which forms of the Chinese characters the reader's languages ask for.
#include "gui/text/ScriptFonts.h"

#include <QTest>

using namespace tessivar;

// Feeds lists of interface languages, in order of preference, to HanFontFamily and compares the
// font family it picks. The rows cover regions, script tags, mixed lists and lists that name no
// Chinese at all.
class TScriptFontsTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstChineseLanguageChoosesTheForms_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("family");
        const QString simplified = "Noto Sans CJK SC";
        const QString traditional = "Noto Sans CJK TC";
        QTest::newRow("China") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << simplified;
        QTest::newRow("Singapore") << QStringList{"zh-SG"} << simplified;
        QTest::newRow("Taiwan") << QStringList{"zh-TW", "zh-Hant-TW"} << traditional;
        QTest::newRow("Hong Kong") << QStringList{"zh-HK"} << traditional;
        QTest::newRow("Macau") << QStringList{"zh-Hant-MO"} << traditional;
        // English settles nothing, so the search goes on to the next language.
        QTest::newRow("English, then Taiwan") << QStringList{"en-US", "zh-TW"} << traditional;
        QTest::newRow("China, then Taiwan") << QStringList{"zh-CN", "zh-TW"} << simplified;
        // With no Chinese, Japanese or Korean in the list, the simplified family is the fallback;
        // "C" below ends there too.
        QTest::newRow("German") << QStringList{"de-DE", "de"} << simplified;
        QTest::newRow("Japanese") << QStringList{"ja-JP"} << "Noto Sans CJK JP";
        // Japanese and Korean count as a choice as well: Korean comes first, so the later zh-CN is
        // not reached.
        QTest::newRow("Korean, then China") << QStringList{"ko-KR", "zh-CN"} << "Noto Sans CJK KR";
        QTest::newRow("C") << QStringList{"C"} << simplified;
    }
    void theFirstChineseLanguageChoosesTheForms() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, family);
        QCOMPARE(HanFontFamily(uiLanguages), family);
    }
};

QTEST_MAIN(TScriptFontsTest)
#include "ScriptFontsTest.moc"
