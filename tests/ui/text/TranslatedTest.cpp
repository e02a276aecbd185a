// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the core composes, in the reader's words: in English every text as
// the original wrote it, in a translation the sentences, names, dates and
// numbers as that language writes them.
#include "gui/text/Translated.h"

#include "core/report/Household.h"
#include "core/report/PaperTexts.h"
#include "core/report/Reading.h"
#include "core/words/ReportTexts.h"
#include "gui/text/Cp1252.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/core/SourceWords.h"
#include "tests/support/qt/ReaderLanguage.h"

#include <QTest>
#include <vector>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// The original's texts: cp1252 bytes whose CR LF became the box's lines.
QString Original(const TPhrase& phrase) {
    // The expected side of the English comparison, built without Translated so that the two
    // results come by separate ways.
    return DecodeTextLines(SourceWords(phrase));
}

// Every text a record's readings and a household of them compose.
std::vector<TPhrase> EveryText(const std::vector<TProfileRecord>& records) {
    std::vector<TPhrase> texts;
    for (const TProfileRecord& record : records) {
        // Both settings are needed: the notice about the start of spring belongs to a reading
        // composed with true.
        for (bool solar : {false, true}) {
            for (const TReading& reading : ComposeReadings(record, solar)) {
                texts.push_back(reading.ListText);
                texts.push_back(ReadingDocumentTitle(reading));
                // The braced list holds copies of the fields and the results of the calls until
                // the loop ends, so optional lines from both sources are walked alike and absent
                // ones skipped.
                for (const std::optional<TPhrase>& line :
                     {reading.KuaLine, reading.Notice, reading.PaperNotice,
                      DirectionsLine(reading, TSectorGroup::Good),
                      DirectionsLine(reading, TSectorGroup::Bad)}) {
                    if (line) {
                        texts.push_back(*line);
                    }
                }
                for (const TReadingButton& button : reading.Buttons) {
                    texts.insert(texts.end(), {button.Caption, button.Text});
                    // Page headings are gathered from the buttons of house readings alone.
                    if (reading.Kind == TReadingKind::House) {
                        texts.push_back(SectorPageHeading(button));
                    }
                }
            }
        }
    }
    // All the records form one household here, so its texts also show how many members are put
    // together.
    const THouseholdReading household = ComposeHouseholdReading(records, true);
    texts.insert(texts.end(), {household.PdfTitle, household.Household});
    texts.insert(texts.end(), household.Lines.begin(), household.Lines.end());
    texts.insert(texts.end(), household.PaperLines.begin(), household.PaperLines.end());
    for (const THouseholdMember& member : household.Members) {
        texts.insert(texts.end(), {member.Label, member.Line});
    }
    for (const THouseholdRow& row : household.Rows) {
        texts.push_back(row.Direction);
        for (const THouseholdCell& cell : row.Cells) {
            texts.push_back(cell.Text);
        }
    }
    texts.push_back(PageNumberText(12, 345));
    // front() needs at least one member, so this function must not be called with an empty list.
    // The numbers 1 and 12345 try a short and a five-digit value, where digit grouping would show.
    texts.push_back(ExportDocumentTitle(1, household.Members.front().Label));
    texts.push_back(ExportDocumentTitle(12345, household.Members.front().Label));
    return texts;
}

// Records that reach every kind of text: each kua with its solar-year lines, a
// shared name, a blank chart, a date an old file may hold, a name that fills
// the details text to its end, and a list text that the fields do not give.
std::vector<TProfileRecord> Records() {
    // The arguments are name, sex (1 male, 0 female), day, month and year: the first record is a
    // man born on 5 March 1999. In the last name the second accented byte is written in octal
    // because a hex escape would swallow the "a" that follows it.
    std::vector<TProfileRecord> records = {
        MakeRecord("Zevo Dodo", 1, "5", "3", "1999"),
        MakeRecord("Zevo Dodo", 0, "1", "1", "1985"),
        MakeRecord("Ada Ruhe", 0, "29", "9", "1999"),
        MakeRecord("Bo Future", 1, "1", "1", "2999"),
        MakeRecord("Ola", 1, "4", "2", "2024"),
        MakeRecord("Old File", 0, "31", "02", "1950"),
        MakeRecord("Zo\xEB Ma\357a", 0, "3", "2", "1985"),
    };
    // Only the year changes. 1 July lies well after the start of spring, so these births fall in
    // the same year by either reckoning.
    for (const char* year : {"1950", "1951", "1952", "1954", "1955", "1956"}) {
        records.push_back(MakeRecord("Kua", 0, "1", "7", year));
    }
    // Changes the stored list text of the record added last, the one of 1956, while its name and
    // date stay as they were. A record pushed after the loop would take its place here.
    records.back().ListText[0] = 'Q';
    return records;
}

} // namespace

// Compares Translated with the original's English and with fixed texts in other languages.
// Translated takes no language, so each test first makes a TReaderLanguage and keeps it while
// texts are composed and compared. The English and Chinese tests run over everything EveryText
// gathers from Records, so a new kind of text is covered once it is added there.
class TTranslatedTest : public QObject {
    Q_OBJECT
private slots:
    void englishSaysWhatTheOriginalSaid();
    void aTranslationSpeaksTheClassicalNames();
    void datesAndNumbersAsTheReaderWritesThem_data();
    void datesAndNumbersAsTheReaderWritesThem();
    void aValueThatLooksLikeAPlaceholderStaysAsItIs();
};

void TTranslatedTest::englishSaysWhatTheOriginalSaid() {
    const TReaderLanguage english;
    // Guards the loop below: with a translation active, every comparison would be against the
    // wrong language.
    QVERIFY(ReadsSourceLanguage());
    for (const TPhrase& text : EveryText(Records())) {
        QCOMPARE(Translated(text), Original(text));
    }
    // Cut where the original's buffer ended, a line break counting two bytes.
    const TPhrase full = SectorText(TPhrase::Verbatim(std::string(1002, 'x')), 1);
    // The opening has 13 characters, the name 1002 and " sector." 8, which makes 1023. The
    // carriage return is the 1024th and the line feed no longer fits, so the text ends in a lone
    // "\r" instead of a whole line break.
    QCOMPARE(Translated(full), Original(full));
    QCOMPARE(Translated(full), "This is your " + QString(1002, 'x') + " sector.\r");
}

void TTranslatedTest::aTranslationSpeaksTheClassicalNames() {
    const TReaderLanguage chinese("zh_CN");
    // A translation that failed to load is reported here, before it could show up as a row of
    // differing texts.
    QVERIFY(chinese.Loaded);
    QVERIFY(!ReadsSourceLanguage());
    const TReading reading = ComposeHouseReading(MakeRecord("Zevo Dodo", 1, "5", "3", "1999"));
    QStringList captions;
    for (const TReadingButton& button : reading.Buttons) {
        captions << Translated(button.Caption);
    }
    // The nine buttons read as three rows of three with north at the top and the kua in the
    // middle. Index 1 is north, 5 east, 7 south and 8 southeast, which agrees with the good
    // directions expected below.
    QCOMPARE(captions, QStringList({"六煞", "伏位", "五鬼", "祸害", "坎（1）", "天医", "绝命",
                                    "延年", "生气"}));
    QCOMPARE(Translated(reading.ListText), "Zevo Dodo，男，1999年3月5日");
    QCOMPARE(Translated(*reading.KuaLine), "命卦与卦象：坎（1）");
    // Index 1 is the button captioned 伏位 above; its text opens with that same name and then a
    // blank line.
    QVERIFY(Translated(reading.Buttons[1].Text).startsWith("这是你的伏位方位。\n\n"));
    QCOMPARE(Translated(*DirectionsLine(reading, TSectorGroup::Good)),
             "吉方：北（伏位）、东（天医）、南（延年）、东南（生气）");

    // Not a byte of English left in any text but the names.
    for (const TPhrase& text : EveryText(Records())) {
        const QString words = Translated(text);
        // The search is case-sensitive and also sees the names, so no name in Records may contain
        // one of these fragments: a "Maria" would fail on "Mar".
        for (const char* english : {"Prosperity", "Excellent", "sector", "kua group", "Male", "Mar",
                                    "Good for", "China time", "Page"}) {
            QVERIFY2(!words.contains(english), qPrintable(words));
        }
    }
}

void TTranslatedTest::datesAndNumbersAsTheReaderWritesThem_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("listText");
    QTest::addColumn<QString>("notice");

    // The birth on 3 February 1985 falls before this moment, so the notice counts the year as
    // 1984.
    const QString spring = "4. Februar 1985, 05:11 Uhr chinesischer Zeit";
    QTest::newRow("German") << "de"
                            << "3"
                            << "2"
                            << "Anna, weiblich, 3. Februar 1985"
                            << "Ab dem Frühlingsanfang (Li Chun) gezählt: geboren vor dem " +
                                   spring + ", daher ist das Jahr 1984.";
    QTest::newRow("Spanish") << "es"
                             << "3"
                             << "2"
                             << "Anna, femenino, 3 de febrero de 1985"
                             << "Contado desde el inicio de la primavera (Li Chun): nacido antes "
                                "del 4 de febrero de 1985, 05:11 hora de China, por lo que el "
                                "año es 1984.";
    QTest::newRow("Simplified Chinese")
        << "zh_CN"
        << "3"
        << "2"
        << "Anna，女，1985年2月3日"
        << "从立春起算：生于北京时间1985年2月4日 05:11之前，因此年份为 1984。";
    QTest::newRow("Traditional Chinese")
        << "zh_TW"
        << "3"
        << "2"
        << "Anna，女，1985年2月3日"
        << "從立春起算：生於北京時間1985年2月4日 05:11之前，因此年份為 1984。";
    // A file of the original may hold a leading zero or a day no month has.
    QTest::newRow("German, a leading zero") << "de"
                                            << "03"
                                            << "02"
                                            << "Anna, weiblich, 3. Februar 1985" << QString();
    // The day is not checked against the month: February still gets its name and 31 stays.
    QTest::newRow("German, 31 February") << "de"
                                         << "31"
                                         << "2"
                                         << "Anna, weiblich, 31. Februar 1985" << QString();
    // Month 13 has no name, so its number stands where the name would be.
    QTest::newRow("German, no such month") << "de"
                                           << "3"
                                           << "13"
                                           << "Anna, weiblich, 3. 13 1985" << QString();
}

void TTranslatedTest::datesAndNumbersAsTheReaderWritesThem() {
    QFETCH(QString, language);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, listText);
    QFETCH(QString, notice);

    const TReaderLanguage reader(language);
    QVERIFY(reader.Loaded);
    const TProfileRecord record =
        MakeRecord("Anna", 0, day.toStdString(), month.toStdString(), "1985");
    // The second argument asks for the solar-year reading, which the expected notices need.
    const TReading reading = ComposeHouseReading(record, true);
    QCOMPARE(Translated(reading.ListText), listText);
    // An empty column means that the notice is not looked at, not that there must be none.
    if (!notice.isEmpty()) {
        QVERIFY(reading.Notice);
        QCOMPARE(Translated(*reading.Notice), notice);
    }
    // Grouped digits, such as 12.345 in German, would fail this check. The words around the
    // numbers are left open, since they differ by language.
    const QString pages = Translated(PageNumberText(12345, 23456));
    QVERIFY2(pages.contains("12345") && pages.contains("23456"), qPrintable(pages));
}

// A name may hold "%1"; it is said as it is, not filled again.
void TTranslatedTest::aValueThatLooksLikeAPlaceholderStaysAsItIs() {
    for (const QString& language : {QString(), QString("de")}) {
        const TReaderLanguage reader(language);
        // Filling "%1, %2" one value at a time would first give "Ann %2 %1, %2", and the next
        // value would then land inside the name: "Ann %2 Bo, %2". The second member is there to
        // supply that next value.
        const TProfileRecord record = MakeRecord("Ann %2 %1", 0, "1", "7", "1999");
        const THouseholdReading household =
            ComposeHouseholdReading(std::vector{record, MakeRecord("Bo", 1, "1", "7", "1999")});
        // Only the beginning is compared, because what follows the names depends on the language.
        QVERIFY2(Translated(household.Household).startsWith("Ann %2 %1, Bo"),
                 qPrintable(Translated(household.Household)));
    }
}

QTEST_MAIN(TTranslatedTest)
#include "TranslatedTest.moc"
