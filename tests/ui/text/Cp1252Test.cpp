// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one conversion between record bytes and Qt's text: every byte comes back
// as itself, and a text Windows-1252 cannot hold is stored in UTF-8.
#include "gui/text/Cp1252.h"

#include <QTest>

using namespace tessivar;

// DecodeText takes bytes that are valid UTF-8 as such and others as Windows-1252. EncodeText has
// to choose so that this guess brings the same text back.
class Cp1252Test : public QObject {
    Q_OBJECT

private slots:
    void everyByteComesBack() {
        // Zero is left out. A single byte from 0x80 up is never valid UTF-8, so the upper half is
        // read as Windows-1252.
        for (int byte = 1; byte < 256; ++byte) {
            const std::string bytes(1, static_cast<char>(byte));
            const QString text = DecodeText(bytes);
            QCOMPARE(text.size(), 1);
            QCOMPARE(EncodeText(text), bytes);
        }
    }

    void highBytesAreWindowsCharacters_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("undefined 0x81 keeps its C1 code") << 0x81 << 0x0081;
        QTest::newRow("trade mark") << 0x99 << 0x2122;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("e acute") << 0xE9 << 0x00E9;
    }

    void highBytesAreWindowsCharacters() {
        QFETCH(int, byte);
        QFETCH(int, character);
        QCOMPARE(DecodeText(std::string(1, static_cast<char>(byte))),
                 QString(QChar(static_cast<char16_t>(character))));
    }

    void typedTextsAreStoredAndReadBack_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("stored");
        // Kept apart from the typed text because composing can change it: E with a combining
        // accent comes back as one character.
        QTest::addColumn<QString>("shown");
        const QString emile = QStringLiteral("\u00C9mile");
        QTest::newRow("ASCII") << QStringLiteral("Ann") << QByteArray("Ann")
                               << QStringLiteral("Ann");
        QTest::newRow("Windows-1252") << emile << QByteArray("\xC9mile") << emile;
        QTest::newRow("accent composed first")
            << QStringLiteral("E\u0301mile") << QByteArray("\xC9mile") << emile;
        QTest::newRow("Chinese") << QStringLiteral("\u738B\u82B3")
                                 << QByteArray("\xE7\x8E\x8B\xE8\x8A\xB3")
                                 << QStringLiteral("\u738B\u82B3");
        // Windows-1252 has the a acute but neither the L with stroke nor the r with caron, so the
        // whole text goes to UTF-8 and the a acute becomes C3 A1; the two encodings are never
        // mixed.
        QTest::newRow("Polish") << QStringLiteral("\u0141ukasz Dvo\u0159\u00E1k")
                                << QByteArray("\xC5\x81ukasz Dvo\xC5\x99\xC3\xA1k")
                                << QStringLiteral("\u0141ukasz Dvo\u0159\u00E1k");
        // One character, but two QChar units and four UTF-8 bytes.
        QTest::newRow("a letter beyond the BMP")
            << QStringLiteral("\U00020000") << QByteArray("\xF0\xA0\x80\x80")
            << QStringLiteral("\U00020000");
        // Its Windows-1252 bytes C3 8A would read back as E circumflex.
        QTest::newRow("Windows-1252 that would pass for UTF-8")
            << QStringLiteral("\u00C3\u0160") << QByteArray("\xC3\x83\xC5\xA0")
            << QStringLiteral("\u00C3\u0160");
    }

    void typedTextsAreStoredAndReadBack() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, stored);
        QFETCH(QString, shown);
        const std::string bytes = EncodeText(typed);
        QCOMPARE(QByteArray::fromStdString(bytes), stored);
        QCOMPARE(DecodeText(bytes), shown);
    }

    void readingLinesEndInLineFeeds() {
        // The encoding is chosen for the whole text, not line by line. The lone C9 is not valid
        // UTF-8, so E7 8E 8B on the next line is read as three Windows-1252 characters; in the
        // text below, valid throughout, the same bytes are one Chinese character.
        QCOMPARE(DecodeTextLines("\xC9mile\r\n\xE7\x8E\x8B"),
                 QStringLiteral("\u00C9mile\n\u00E7\u017D\u2039"));
        QCOMPARE(DecodeTextLines("\xE7\x8E\x8B\r\nA"), QStringLiteral("\u738B\nA"));
    }
};

// Converting strings needs no application object, so none is made.
QTEST_APPLESS_MAIN(Cp1252Test)
#include "Cp1252Test.moc"
