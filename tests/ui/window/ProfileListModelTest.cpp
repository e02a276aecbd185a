// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The profile list model over a document: rows are the stored list texts in
// collection order, and every change of the document is announced at the row
// it happens at, before the collection changes, so a view follows it row by
// row.
#include "gui/window/ProfileListModel.h"

#include "core/profile/ProfileFile.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/core/TempDir.h"
#include "tests/support/qt/ReaderLanguage.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <QSignalSpy>
#include <QTest>
#include <cstdint>
#include <vector>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Reads through the public model interface with data()'s default display role, so the tests
// compare what a view would be given.
QStringList Rows(const QAbstractItemModel& model) {
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        rows << model.index(row, 0).data().toString();
    }
    return rows;
}

// A document whose file held `profiles`, loaded.
struct TDocumentOf {
    // A failed write ends the program through qFatal, because QVERIFY in a constructor would only
    // return from it and let the test go on without its file.
    explicit TDocumentOf(const TProfileCollection& profiles) {
        if (!SaveProfileFile(profiles, Document.File())) {
            qFatal("cannot write the profile file");
        }
        Document.Load();
    }

    // Must stay declared before Document: members are initialised in declaration order and
    // Document's path is built from Dir. Destruction runs the other way, so the directory outlives
    // the document.
    TTempDir Dir;
    TProfileDocument Document{Dir / ProfileFileName};
};

// The list text the document composes for a profile of this name.
QString KeyOf(const QString& name) {
    // Has to agree with the sex and date that RecordNamed fills in, where sex 0 reads as Female.
    return name + ", Female, 1 Jan 2000";
}

TProfileRecord RecordNamed(const QString& name) {
    return MakeRecord(name.toStdString(), 0, "1", "1", "2000");
}

TProfileCollection CollectionOf(const QList<const char*>& names) {
    TProfileCollection profiles;
    for (const char* name : names) {
        profiles.AddProfile(MakeProfile(RecordNamed(name)));
    }
    return profiles;
}

// Keeps the order it is given and does not sort, so callers write the names in the order they
// expect the rows.
QStringList KeysOf(const QList<const char*>& names) {
    QStringList keys;
    for (const char* name : names) {
        keys << KeyOf(name);
    }
    return keys;
}

} // namespace

// QtTest runs each private slot as a test of its own. Every test builds its own document and
// model, so none depends on what another left behind.
class TProfileListModelTest : public QObject {
    Q_OBJECT

private slots:
    // In a translation each row is composed from the record's fields, in the
    // file's order; the file keeps its list texts byte for byte.
    void rowsAreInTheReadersWords() {
        // Zoë is added first but expected second, since AddProfile puts each profile at its sorted
        // place.
        TProfileCollection profiles;
        profiles.AddProfile(MakeProfile(MakeRecord("Zo\xEB", 0, "3", "2", "1985")));
        profiles.AddProfile(MakeProfile(MakeRecord("Bert", 1, "12", "11", "1960")));
        TDocumentOf file(profiles);
        TProfileListModel model(file.Document, nullptr);
        {
            // One model is read under three languages in turn, so its texts have to follow the
            // language in force and not the one at construction. The braces end each language
            // before the next begins.
            const TReaderLanguage english;
            QCOMPARE(Rows(model), QStringList({"Bert, Male, 12 Nov 1960",
                                               QString::fromUtf8("Zoë, Female, 3 Feb 1985")}));
        }
        {
            const TReaderLanguage german("de");
            QVERIFY(german.Loaded);
            QCOMPARE(Rows(model),
                     QStringList({QString::fromUtf8("Bert, männlich, 12. November 1960"),
                                  QString::fromUtf8("Zoë, weiblich, 3. Februar 1985")}));
        }
        {
            const TReaderLanguage chinese("zh_CN");
            QVERIFY(chinese.Loaded);
            QCOMPARE(Rows(model), QStringList({QString::fromUtf8("Bert，男，1960年11月12日"),
                                               QString::fromUtf8("Zoë，女，1985年2月3日")}));
            // Still inside the Chinese block, so this shows that the stored text stays English
            // while the row is translated. Index 1 is Zoë, behind Bert, and her ë is the single
            // byte EB.
            QCOMPARE(QByteArray(file.Document.Profiles().ProfileAt(1).Data.ListText),
                     QByteArray("Zo\xEB, Female, 3 Feb 1985"));
        }
    }

    void rowsAreTheStoredTexts() {
        // Handing over a ready vector keeps its order, unlike AddProfile, so Zoë stays ahead of
        // Ann and a model that sorted its rows would fail.
        std::vector<std::unique_ptr<TProfile>> inFileOrder;
        inFileOrder.push_back(ProfileWithKey("Zo\xEB, Female, 1 Jan 1960"));
        inFileOrder.push_back(ProfileWithKey("Ann, Female, 1 Jan 1960"));
        // A list text that fills its field without a NUL ends at the field's end.
        auto unterminated = std::make_unique<TProfile>();
        std::fill(std::begin(unterminated->Data.ListText), std::end(unterminated->Data.ListText),
                  'x');
        inFileOrder.push_back(std::move(unterminated));
        TDocumentOf file(TProfileCollection(std::move(inFileOrder), 3, 5, 0));
        TProfileListModel model(file.Document, nullptr);
        // 256 is the full length of the filled field: a shorter row would have lost characters, a
        // longer one would have read past the end.
        QCOMPARE(Rows(model), QStringList({QString::fromUtf8("Zoë, Female, 1 Jan 1960"),
                                           "Ann, Female, 1 Jan 1960", QString(256, 'x')}));
        const QModelIndex first = model.index(0, 0);
        QVERIFY(!(model.flags(first) & Qt::ItemIsEditable));
        QVERIFY(model.flags(first) & Qt::ItemIsSelectable);
        QVERIFY(!model.setData(first, "changed"));
        QVERIFY(!model.data(first, Qt::EditRole).isValid());
        // A row of a flat list has no children, so the count must be 0 for a valid parent.
        QCOMPARE(model.rowCount(first), 0);
    }

    void addingAnnouncesTheRow_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<int>("row");
        QTest::newRow("first") << "Aaa" << true << 0;
        QTest::newRow("between") << "Ccc" << true << 1;
        QTest::newRow("last") << "Zzz" << true << 2;
        // Differs from the stored Ddd only in case. The -1 is never compared, because the test
        // returns early for a refused name.
        QTest::newRow("duplicate, other case") << "dDD" << false << -1;
    }

    void addingAnnouncesTheRow() {
        QFETCH(QString, name);
        QFETCH(bool, stored);
        QFETCH(int, row);
        TDocumentOf file(CollectionOf({"Bbb", "Ddd"}));
        TProfileListModel model(file.Document, nullptr);
        const QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QListView view;
        view.setModel(&model);

        // Stays -1 if the announcement never comes, which the later comparison with 2 would catch.
        int countWhenAnnounced = -1;
        // The lambda runs inside Add, when the signal is emitted, and so sees the collection as it
        // is then: still two profiles, the new one not yet in.
        connect(&model, &QAbstractItemModel::rowsAboutToBeInserted,
                [&] { countWhenAnnounced = file.Document.Profiles().ProfileCount(); });
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);

        TProfileRecord record = RecordNamed(name);
        const TStoreResult added = file.Document.Add(record);
        QCOMPARE(added.Outcome == TStoreOutcome::Stored, stored);
        if (!stored) {
            QCOMPARE(inserted.count(), 0);
            QCOMPARE(Rows(model), KeysOf({"Bbb", "Ddd"}));
            return;
        }
        QCOMPARE(added.Index, row);
        QCOMPARE(countWhenAnnounced, 2);
        QCOMPARE(inserted.count(), 1);
        // The signal's arguments are parent, first and last, so equal values at 1 and 2 mean that
        // exactly one row was inserted.
        QCOMPARE(inserted.at(0).at(1).toInt(), row);
        QCOMPARE(inserted.at(0).at(2).toInt(), row);
        QCOMPARE(model.index(row, 0).data().toString(), KeyOf(name));
        QCOMPARE(view.model()->rowCount(), 3);
    }

    // Qt's own checks of a model, after every insert and removal: from empty
    // to a few rows at the front, the middle and the end, and back to empty.
    void staysAValidModelThroughInsertsAndRemovals() {
        // The braces matter: with parentheses around TProfileCollection() this line would declare
        // a function.
        TDocumentOf file{TProfileCollection()};
        TProfileListModel model(file.Document, nullptr);
        const QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QListView view;
        view.setModel(&model);
        // The rows land at 0, 0, 2, 1 and 3. The second "aaa" is refused as a duplicate of Aaa,
        // which leaves five.
        for (const char* name : {"Mmm", "Aaa", "Zzz", "Ggg", "aaa", "Ttt"}) {
            TProfileRecord record = RecordNamed(name);
            file.Document.Add(record);
        }
        QCOMPARE(Rows(model), KeysOf({"Aaa", "Ggg", "Mmm", "Ttt", "Zzz"}));
        // Each index counts in the list as it stands by then: Mmm, Aaa, Zzz, Ttt and Ggg go in
        // turn.
        for (const std::int16_t index : {2, 0, 2, 1, 0}) {
            file.Document.Remove(index);
        }
        QCOMPARE(model.rowCount(), 0);
        TProfileRecord record = RecordNamed("Bbb");
        file.Document.Add(record);
        QCOMPARE(Rows(model), KeysOf({"Bbb"}));
    }

    void aFullCollectionAnnouncesNothing() {
        std::vector<std::unique_ptr<TProfile>> full;
        for (int i = 0; i < TProfileCollection::MaxCount; ++i) {
            // Zero padding, as in P00007, makes the keys distinct and their text order the same as
            // their number order.
            full.push_back(ProfileWithKey(QString("P%1").arg(i, 5, 10, QChar('0')).toStdString()));
        }
        TDocumentOf file(TProfileCollection(std::move(full), TProfileCollection::MaxCount, 5, 0));
        TProfileListModel model(file.Document, nullptr);
        // Watches the signal before the insert, since an announcement that no insert follows would
        // leave views waiting for a row.
        QSignalSpy inserted(&model, &QAbstractItemModel::rowsAboutToBeInserted);
        // Matches none of the P keys, so the refusal can't be taken for a duplicate.
        TProfileRecord record = RecordNamed("Q");
        QCOMPARE(file.Document.Add(record).Outcome, TStoreOutcome::Full);
        QCOMPARE(inserted.count(), 0);
        QCOMPARE(model.rowCount(), TProfileCollection::MaxCount);
    }

    void removingAnnouncesTheRow() {
        TDocumentOf file(CollectionOf({"Aaa", "Bbb", "Ccc"}));
        TProfileListModel model(file.Document, nullptr);
        const QAbstractItemModelTester tester(
            &model, QAbstractItemModelTester::FailureReportingMode::Fatal);
        QListView view;
        view.setModel(&model);
        QString textWhenAnnounced;
        connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved,
                [&](const QModelIndex&, int first) {
                    // The row is read during the announcement and must still hold Bbb; had the
                    // collection changed first, row 1 would already read Ccc.
                    textWhenAnnounced = model.index(first, 0).data().toString();
                });
        QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
        file.Document.Remove(1);
        QCOMPARE(textWhenAnnounced, KeyOf("Bbb"));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.at(0).at(1).toInt(), 1);
        QCOMPARE(Rows(model), KeysOf({"Aaa", "Ccc"}));
        QCOMPARE(view.model()->rowCount(), 2);
    }
};

// Supplies main() with the application object that the QListView widgets need before they can be
// constructed.
QTEST_MAIN(TProfileListModelTest)
#include "ProfileListModelTest.moc"
