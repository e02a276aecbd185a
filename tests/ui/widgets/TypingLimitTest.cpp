// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The three boxes that limit what the user types: a paste past the limit is
// cut, and one undo takes back the paste and its cut together.
#include "tests/support/qt/ReportTestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTextCursor>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

const TProfileRecord Zevo = MakeRecord("Zevo Dodo", 1, "5", "3", "1960");

const QString Typed = QStringLiteral("abcdef");

// What the box held after a paste and after one Ctrl+Z.
struct TPasteSeen {
    QString Pasted;
    QString Undone;
};

// Types Typed into an emptied box, selects [from, to) of it and pastes
// `clip` over that selection with Ctrl+V, then presses Ctrl+Z.
TPasteSeen PasteAndUndo(QPlainTextEdit& box, int from, int to, const QString& clip) {
    box.setFocus();
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Delete);
    QTest::keyClicks(&box, Typed);
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
    QApplication::clipboard()->setText(clip);
    TPasteSeen seen;
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    seen.Pasted = box.toPlainText();
    QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
    seen.Undone = box.toPlainText();
    return seen;
}

} // namespace

class TypingLimitTest : public QObject {
    Q_OBJECT

private slots:
    void pasteIsCutAndUndoneInOneStep_data() {
        QTest::addColumn<QString>("report"); // empty: the main window's status box
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const struct {
            const char* Box;
            const char* Report;
            int Limit;
        } boxes[] = {
            {"status box", "", 512},
            {"house details", "cmHouseReport", 1023},
            {"numerology details", "cmNumerologyReport", 1023},
        };
        for (const auto& box : boxes) {
            QTest::addRow("%s, paste at the end", box.Box)
                << QString::fromLatin1(box.Report) << box.Limit << 6 << 6;
            QTest::addRow("%s, paste over a selection", box.Box)
                << QString::fromLatin1(box.Report) << box.Limit << 2 << 4;
        }
    }

    void pasteIsCutAndUndoneInOneStep() {
        QFETCH(QString, report);
        QFETCH(int, limit);
        QFETCH(int, from);
        QFETCH(int, to);
        // A lost undo step shows up as cursor positions past the text's end.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QTextCursor")));
        const QString clip = QString(limit, 'p') + QString(500, 'q');
        TWindowSession session({Zevo});
        TPasteSeen seen;
        if (report.isEmpty()) {
            seen = PasteAndUndo(*Child<QPlainTextEdit>(session.MainWindow(), "StatusBox"), from, to,
                                clip);
        } else {
            session.Select(Zevo);
            QVERIFY(session.RunReport([&] { session.Action(report.toLatin1()).trigger(); },
                                      [&](QDialog& dialog) {
                                          seen = PasteAndUndo(
                                              *Child<QPlainTextEdit>(dialog, "DetailsBox"), from,
                                              to, clip);
                                      }));
        }
        const QString before = Typed.left(from);
        const QString after = Typed.mid(to);
        const auto kept = limit - before.size() - after.size();
        QCOMPARE(seen.Pasted, before + clip.left(kept) + after);
        QCOMPARE(seen.Undone, Typed);
    }
};

QTEST_MAIN(TypingLimitTest)
#include "TypingLimitTest.moc"
