// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The core knows letters and capitals from tables of its own; the window knows
// them from Qt. Every code point must fall alike in both, or a name the dialog
// shows as letters could be refused, or two names that Qt sees as one person
// be stored twice.
#include "core/rules/UnicodeLetters.h"

#include <QChar>
#include <QTest>

using namespace tessivar;

class UnicodeTablesTest : public QObject {
    Q_OBJECT

private slots:
    void everyCodePointIsALetterAsQtSays() {
        int differing = 0;
        for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
            const QChar::Category category = QChar::category(c);
            const bool letter =
                (category >= QChar::Mark_NonSpacing && category <= QChar::Mark_Enclosing) ||
                category == QChar::Number_DecimalDigit ||
                (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other);
            if (letter != IsLetterMarkOrDigit(c) && ++differing <= 10) {
                qWarning("U+%04X: Qt says %d", static_cast<unsigned>(c), letter);
            }
        }
        QCOMPARE(differing, 0);
    }

    void everyCodePointHasTheCapitalQtGives() {
        int differing = 0;
        for (char32_t c = 0; c <= QChar::LastValidCodePoint; ++c) {
            const char32_t capital = QChar::toUpper(c);
            if (capital != CapitalOf(c) && ++differing <= 10) {
                qWarning("U+%04X: Qt gives U+%04X, the table U+%04X", static_cast<unsigned>(c),
                         static_cast<unsigned>(capital), static_cast<unsigned>(CapitalOf(c)));
            }
        }
        QCOMPARE(differing, 0);
    }
};

QTEST_APPLESS_MAIN(UnicodeTablesTest)
#include "UnicodeTablesTest.moc"
