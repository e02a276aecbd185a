// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A part that follows the one before on its page: laid there where the whole
// of it fits, not at all where it does not, so that it can start a page.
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
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QPdfWriter writer(folder.filePath(QStringLiteral("out.pdf")));
        writer.setPageSize(QPageSize(QPageSize::A4));
        TPageFlow flow(writer);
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
};

QTEST_MAIN(PageFlowTest)
#include "PageFlowTest.moc"
