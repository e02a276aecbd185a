// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A part that follows the one before on its page: laid there where the whole
// of it fits, not at all where it does not, so that it can start a page. Two
// layouts side by side: on one page, what follows under the taller.
#include "gui/paper/PageFlow.h"

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>

using namespace tessivar;

namespace {

QString Words(int count) {
    QStringList words;
    for (int word = 0; word < count; ++word) {
        words << QStringLiteral("word%1").arg(word);
    }
    return words.join(QLatin1Char(' '));
}

// A4 pages of a PDF in a folder of its own.
struct TA4Pages {
    TA4Pages() { Writer.setPageSize(QPageSize(QPageSize::A4)); }
    QTemporaryDir Folder;
    QPdfWriter Writer{Folder.filePath(QStringLiteral("out.pdf"))};
    TPageFlow Flow{Writer};
};

} // namespace

class PageFlowTest : public QObject {
    Q_OBJECT

private slots:
    void aPartFollowsOnlyWhereItFitsWhole_data() {
        QTest::addColumn<int>("firstWords");
        QTest::addColumn<int>("nextWords");
        QTest::addColumn<bool>("follows");
        QTest::newRow("both short") << 20 << 20 << true;
        QTest::newRow("the next longer than a page") << 20 << 4000 << false;
        QTest::newRow("the first fills most of the page") << 400 << 400 << false;
    }

    void aPartFollowsOnlyWhereItFitsWhole() {
        QFETCH(int, firstWords);
        QFETCH(int, nextWords);
        QFETCH(bool, follows);
        TA4Pages paper;
        QVERIFY(paper.Folder.isValid());
        TPageFlow& flow = paper.Flow;
        const auto first = [&] {
            flow.StartPart(QStringLiteral("first"));
            flow.Paragraph(Words(firstWords));
        };
        const auto next = [&] { flow.Paragraph(Words(nextWords)); };
        const int firstPages = flow.CountPages(first);
        const int nextPages = flow.CountPages([&] {
            flow.StartPart(QStringLiteral("next"));
            next();
        });
        QCOMPARE(firstPages, 1);
        bool followed = !follows;
        // A part that does not follow starts a page of its own; one that
        // follows adds none where it fits.
        const int together = flow.CountPages([&] {
            first();
            followed = flow.FollowOn(next);
            if (!followed) {
                flow.StartPart(QStringLiteral("next"));
                next();
            }
        });
        QCOMPARE(followed, follows);
        QCOMPARE(together, follows ? firstPages : firstPages + nextPages);
        // One that was refused laid nothing: a short one still follows.
        const int afterRefusal = flow.CountPages([&] {
            first();
            if (!flow.FollowOn(next)) {
                QVERIFY(flow.FollowOn([&] { flow.Paragraph(Words(5)); }));
            }
        });
        QCOMPARE(afterRefusal, firstPages);
        // Nothing follows where no page has started.
        QVERIFY(!flow.FollowOn(next));
    }
    // Bands of the given heights side by side, after `before` points of the
    // page are taken; where each came and where the next band comes.
    void twoLayoutsSideBySideShareAPage_data() {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("leftHeight");
        QTest::addColumn<double>("rightHeight");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<int>("pages");
        QTest::newRow("the right taller") << 0.0 << 100.0 << 200.0 << true << 1;
        QTest::newRow("the left taller") << 0.0 << 300.0 << 50.0 << true << 1;
        QTest::newRow("the taller not fitting under what is there")
            << 500.0 << 100.0 << 300.0 << true << 2;
        QTest::newRow("one taller than a page") << 0.0 << 100.0 << 2000.0 << false << 3;
    }

    void twoLayoutsSideBySideShareAPage() {
        QFETCH(double, before);
        QFETCH(double, leftHeight);
        QFETCH(double, rightHeight);
        QFETCH(bool, beside);
        QFETCH(int, pages);
        TA4Pages paper;
        QVERIFY(paper.Folder.isValid());
        TPageFlow& flow = paper.Flow;
        constexpr double RightWidth = 150;
        const double textWidth = flow.TextWidth();
        QRectF first, left, right, next;
        const int counted = flow.CountPages([&] {
            flow.StartPart(QStringLiteral("part"));
            flow.Band(before, first, false);
            flow.SideBySide([&] { flow.Band(leftHeight, left, false); },
                            [&] { flow.Band(rightHeight, right, false); }, RightWidth);
            flow.Band(1, next, false);
        });
        QCOMPARE(counted, pages);
        QCOMPARE(flow.TextWidth(), textWidth);
        QCOMPARE(next.width(), textWidth);
        QCOMPARE(next.left(), first.left());
        if (!beside) {
            QCOMPARE(left.width(), textWidth);
            QCOMPARE(right.width(), textWidth);
            return;
        }
        // Both on the page where the taller fits, each in its own column.
        QCOMPARE(left.top(), right.top());
        QCOMPARE(left.top(), pages == 1 ? first.bottom() : first.top());
        QCOMPARE(right.width(), RightWidth);
        QCOMPARE(right.right(), first.right());
        QCOMPARE(left.left(), first.left());
        QVERIFY(left.right() < right.left());
        QCOMPARE(next.top(), left.top() + std::max(leftHeight, rightHeight));
    }
};

QTEST_MAIN(PageFlowTest)
#include "PageFlowTest.moc"
