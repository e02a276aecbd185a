// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The one conversion between record bytes and Qt's text: every byte comes back
// as itself, and a character Windows-1252 has no byte for becomes '?'.
#include "gui/text/Cp1252.h"

#include <QTest>

using namespace tessivar;

class Cp1252Test : public QObject {
    Q_OBJECT

private slots:
    void everyByteComesBack() {
        for (int byte = 1; byte < 256; ++byte) {
            const std::string bytes(1, static_cast<char>(byte));
            const QString text = DecodeCp1252(bytes);
            QCOMPARE(text.size(), 1);
            QCOMPARE(EncodeCp1252(text), bytes);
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
        QCOMPARE(DecodeCp1252(std::string(1, static_cast<char>(byte))),
                 QString(QChar(static_cast<char16_t>(character))));
    }

    void charactersWithoutAByteBecomeQuestionMarks() {
        const QString text = QStringLiteral("a") + QChar(0x0109) + QChar(0x2603) +
                             QStringLiteral("b") + QChar(0x20AC);
        QCOMPARE(EncodeCp1252(text), std::string("a??b\x80"));
    }
};

QTEST_APPLESS_MAIN(Cp1252Test)
#include "Cp1252Test.moc"
