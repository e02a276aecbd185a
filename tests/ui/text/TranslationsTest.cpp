// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which language the program speaks, as the desktop asks for one, and the
// built program's words in it.
#include "gui/text/Translations.h"

#include "tests/support/qt/TempDirText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

using namespace tessivar;
using namespace tessivar::testing;

// Tests the choice of language at two levels. ReaderLanguage is called directly with language
// lists and a folder of translation files; the built program is started as a separate process with
// chosen environment variables, and its output is read. Between the two, a check of the build
// confirms that each translation source has a compiled file where the program looks for it.
class TTranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstLanguageTheProgramHasIsChosen_data();
    void theFirstLanguageTheProgramHasIsChosen();
    void everyLanguageIsBuiltBesideTheProgram();
    void englishAndCSpeakTheSourceTexts_data();
    void englishAndCSpeakTheSourceTexts();
    void theCommandLineSpeaksTheReadersLanguage_data();
    void theCommandLineSpeaksTheReadersLanguage();
};

namespace {

// What the built program writes, on both outputs, with only `settings` of the
// language variables set.
QByteArray Run(const QStringList& settings, const QStringList& arguments) {
    // The rest of the environment is kept, and only the four variables that choose a language are
    // cleared, so the settings of whoever runs the tests do not reach the program.
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        variables.remove(name);
    }
    for (const QString& entry : settings) {
        // Splits at the first "=" only: "LANGUAGE=en_GB:de" sets LANGUAGE to "en_GB:de".
        variables.insert(entry.section('=', 0, 0), entry.section('=', 1));
    }
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(TESSIVAR_PROGRAM, arguments);
    // Waits at most 20 seconds. The result is not passed on; callers notice a failed run by the
    // output they miss.
    program.waitForFinished(20000);
    // Standard output comes first and errors after it, whatever order they were written in.
    return program.readAllStandardOutput() + program.readAllStandardError();
}

} // namespace

void TTranslationsTest::theFirstLanguageTheProgramHasIsChosen_data() {
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("language");

    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de"} << "de";
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX"} << "es";
    QTest::newRow("Chinese of China") << QStringList{"zh-Hans-CN", "zh-CN"} << "zh_CN";
    QTest::newRow("Chinese alone") << QStringList{"zh"} << "zh_CN";
    QTest::newRow("Chinese of Singapore") << QStringList{"zh-SG"} << "zh_CN";
    QTest::newRow("Chinese of Taiwan") << QStringList{"zh-TW"} << "zh_TW";
    QTest::newRow("Chinese of Hong Kong") << QStringList{"zh-HK"} << "zh_TW";
    QTest::newRow("Traditional Chinese") << QStringList{"zh-Hant"} << "zh_TW";
    QTest::newRow("a language it lacks, then one it has")
        << QStringList{"fr-FR", "fr", "es-ES"} << "es";
    QTest::newRow("only languages it lacks") << QStringList{"fr-FR", "it"} << "";
    // English counts as a language the program has although no file exists for it: the search
    // stops there, and the empty result stands for the source texts.
    QTest::newRow("English first") << QStringList{"en-GB", "de-DE"} << "";
    QTest::newRow("English after German") << QStringList{"de-DE", "en-US"} << "de";
    QTest::newRow("C") << QStringList{"C"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
}

void TTranslationsTest::theFirstLanguageTheProgramHasIsChosen() {
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, language);

    const TTempDir folder;
    // The files stay empty: the choice rests on which names exist, not on what they hold.
    for (const char* name : {"zh_CN", "zh_TW", "de", "es"}) {
        QFile file(FilePathText(folder, QString("tessivar_%1.qm").arg(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QCOMPARE(ReaderLanguage(uiLanguages, PathText(folder)), language);
}

// What translations/ holds, the build puts where the program looks.
void TTranslationsTest::everyLanguageIsBuiltBesideTheProgram() {
    // The list is read from the source tree, so a new translation is covered without a change
    // here.
    const QStringList sources =
        QDir(TESSIVAR_SOURCE_DIR "/translations").entryList({"tessivar_*.ts"}, QDir::Files);
    // Without this, a wrong folder would give an empty list and the loop would pass having checked
    // nothing.
    QVERIFY(sources.size() >= 4);
    for (const QString& source : sources) {
        const QString built =
            QDir(TranslationsFolder()).filePath(QFileInfo(source).baseName() + ".qm");
        // The size of a missing file is 0, so this catches both a missing and an empty one.
        QVERIFY2(QFileInfo(built).size() > 0, qPrintable(built));
    }
}

void TTranslationsTest::englishAndCSpeakTheSourceTexts_data() {
    QTest::addColumn<QStringList>("environment");

    QTest::newRow("C") << QStringList{"LANG=C"};
    QTest::newRow("POSIX") << QStringList{"LC_ALL=POSIX"};
    QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"};
    QTest::newRow("American English") << QStringList{"LANG=en_US.UTF-8"};
    // LANGUAGE goes before LANG, and its first entry is English, so neither "de" nor the German
    // LANG takes effect.
    QTest::newRow("British English first") << QStringList{"LANGUAGE=en_GB:de", "LANG=de_DE.UTF-8"};
    QTest::newRow("a language it lacks") << QStringList{"LANG=fr_FR.UTF-8"};
}

// The built program, in each environment, says word for word what it says
// with no language set at all.
void TTranslationsTest::englishAndCSpeakTheSourceTexts() {
    QFETCH(QStringList, environment);

    // Help, a refused option and a missing folder. The last is a relative path, so no folder of
    // that name may exist in the working directory.
    for (const QStringList& arguments :
         {QStringList{"--help"}, QStringList{"--bogus"}, QStringList{"no-such-folder"}}) {
        const QByteArray plain = Run({}, arguments);
        // Two runs that both failed to say anything would otherwise compare as equal.
        QVERIFY(!plain.isEmpty());
        QCOMPARE(Run(environment, arguments), plain);
    }
}

void TTranslationsTest::theCommandLineSpeaksTheReadersLanguage_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");

    QTest::newRow("English help names the choice")
        << QStringList{} << QStringList{"--help"}
        << "  LANGUAGE=de tessivar starts it in German, LANGUAGE=zh_CN tessivar in Simplified\n";
    QTest::newRow("German refusal")
        << QStringList{"LANGUAGE=de"} << QStringList{"--bogus"}
        << "tessivar: unbekannte Option \u201e--bogus\u201c; siehe \u201etessivar --help\u201c\n";
    QTest::newRow("German help, Qt's headings too")
        << QStringList{"LANG=de_DE.UTF-8"} << QStringList{"--help"} << "\nOptionen:\n";
    QTest::newRow("Simplified Chinese folder")
        << QStringList{"LC_ALL=zh_CN.UTF-8"} << QStringList{"no-such-folder"}
        << "tessivar: \u6ca1\u6709\u8fd9\u4e2a\u6587\u4ef6\u5939\uff1a'no-such-folder'\n";
    // The leading line break pins the heading to the start of a line, directly above the first
    // option.
    QTest::newRow("Traditional Chinese help")
        << QStringList{"LANGUAGE=zh_TW"} << QStringList{"--help"}
        << "\n\u9078\u9805\uff1a\n  -h, --help";
    QTest::newRow("Spanish exclusion")
        << QStringList{"LANG=es_ES.UTF-8"} << QStringList{"--solar-year", "--calendar-year"}
        << "--solar-year y --calendar-year se excluyen entre s\u00ed";
}

// LANGUAGE=de tessivar, as --help tells.
void TTranslationsTest::theCommandLineSpeaksTheReadersLanguage() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);

    // The output must be UTF-8 even where LANGUAGE alone is set and no locale names an encoding,
    // as in the German refusal with its quotation marks.
    const QString output = QString::fromUtf8(Run(environment, arguments));
    QVERIFY2(output.contains(said), qPrintable(output));
}

// The test itself needs no window system; it runs with a core application only.
QTEST_GUILESS_MAIN(TTranslationsTest)
#include "TranslationsTest.moc"
