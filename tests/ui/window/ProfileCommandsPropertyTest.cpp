// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Random creates, edits and deletes through the real commands and dialog,
// checked after each step against a plain model: a vector of records in key
// order, where an edit is a removal followed by an add.
#include "core/profile/FieldText.h"
#include "gui/text/Cp1252.h"
#include "tests/support/qt/WindowDriver.h"

#include <QDate>
#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

// Letters a to z count as A to Z; every other byte is compared as it is.
int CompareListTexts(std::string_view a, std::string_view b) {
    // Reads past the end as 0, so a shorter text sorts before a longer one it begins: "Ann"
    // against "Anna" compares 0 with 65. Going through unsigned char puts bytes above 127 after
    // the letters instead of before them.
    const auto at = [](std::string_view text, std::size_t i) {
        const int byte = i < text.size() ? static_cast<unsigned char>(text[i]) : 0;
        return byte >= 'a' && byte <= 'z' ? byte - 32 : byte;
    };
    // Needs no bound: both texts read as 0 past their ends, so the loop stops at the first
    // difference or at a shared end, where the result is 0.
    for (std::size_t i = 0;; ++i) {
        if (at(a, i) != at(b, i) || at(a, i) == 0) {
            return at(a, i) - at(b, i);
        }
    }
}

// Without the blanks around it, as the dialog stores it.
std::string StoredName(const TProfileEntry& entry) {
    // Trimmed before encoding, so " Ann " and "Ann" give the same stored bytes.
    return EncodeText(entry.Name.trimmed());
}

// One person, however typed: names without case, dates as numbers.
bool SamePerson(const TProfileRecord& a, const TProfileRecord& b) {
    const auto name = [](const TProfileRecord& record) {
        return DecodeText(FieldText(record.Name)).trimmed().toUpper();
    };
    // "05" and "5" become the same number. std::stoi throws on text without digits, so both
    // records need numeric dates.
    const auto number = [](std::string_view text) { return std::stoi(std::string(text)); };
    return (a.Male == 1) == (b.Male == 1) && name(a) == name(b) &&
           number(FieldText(a.Day)) == number(FieldText(b.Day)) &&
           number(FieldText(a.Month)) == number(FieldText(b.Month)) &&
           number(FieldText(a.Year)) == number(FieldText(b.Year));
}

// The expected state of the list and its file. The test puts an entry through Accepted, Entered
// and TakenByAnother, and calls Add only when the dialog should have let it through. Add trusts
// that order and checks for no duplicates itself.
class TModel {
public:
    // What the dialog lets through: a name that is more than blanks, and a
    // day that its month has.
    static bool Accepted(const TProfileEntry& entry) {
        // With the pools below, day 29 in month 2 passes for 1960 and 2000 but not for 1000, 1999
        // or 9999, and day 31 in month 2 never passes.
        return !entry.Name.trimmed().isEmpty() &&
               QDate::isValid(entry.Year.toInt(), entry.Month.toInt(), entry.Day.toInt());
    }

    // Record as the dialog leaves it, from `start`: each text and one NUL over
    // the old bytes, both flags whole, then the list text the same way.
    static TProfileRecord Entered(TProfileRecord start, const TProfileEntry& entry) {
        // Bytes behind the new NUL keep what start had there. The file is compared byte for byte,
        // so an edit has to start from the stored record and a create from a zeroed one.
        StoreFieldText(start.Name, StoredName(entry));
        start.Male = entry.Male ? 1 : 0;
        start.Female = entry.Male ? 0 : 1;
        StoreFieldText(start.Day, EncodeText(entry.Day));
        StoreFieldText(start.Month, EncodeText(entry.Month));
        StoreFieldText(start.Year, EncodeText(entry.Year));
        // "01" and "1" both give 1 and so index 0, "Jan". An edit builds its record even for an
        // entry that will be refused, so the month must be 1 to 12 whatever the day or name.
        const int month = std::stoi(entry.Month.toStdString());
        static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
        // The day goes in as typed, so "5 Jan" and "05 Jan" make different list texts; SamePerson
        // is what catches such a pair.
        const std::string listText = StoredName(entry) + ", " + (entry.Male ? "Male" : "Female") +
                                     ", " + EncodeText(entry.Day) + " " + Months[month - 1] + " " +
                                     EncodeText(entry.Year);
        StoreFieldText(start.ListText, listText);
        return start;
    }

    // The largest std::size_t, which no index reaches, so a create is compared with every record.
    static constexpr std::size_t NoneExcepted = static_cast<std::size_t>(-1);

    void Add(const TProfileRecord& record) {
        const std::string_view key = FieldText(record.ListText);
        // The first record that does not sort before the new one; inserting there keeps the order,
        // and with none found the record goes to the end.
        const auto place = std::find_if(Records.begin(), Records.end(), [key](const auto& stored) {
            return CompareListTexts(FieldText(stored.ListText), key) >= 0;
        });
        // Grows only when a record is added to a full list: the eleventh raises 10 to 15. Nothing
        // lowers it, so deletes leave it as it is.
        if (Records.size() == static_cast<std::size_t>(Capacity)) {
            Capacity += 5;
        }
        Records.insert(place, record);
    }

    // A profile onto another one's list text or person is refused.
    bool TakenByAnother(const TProfileRecord& record, std::size_t except) const {
        // An edit passes its own index as except, or saving a profile without changes would clash
        // with itself.
        for (std::size_t i = 0; i < Records.size(); ++i) {
            if (i != except && (CompareListTexts(FieldText(Records[i].ListText),
                                                 FieldText(record.ListText)) == 0 ||
                                SamePerson(Records[i], record))) {
                return true;
            }
        }
        return false;
    }

    // Kept in CompareListTexts order, so an index here is also the row in the window and the
    // position in the file.
    std::vector<TProfileRecord> Records;
    // The capacity the file should record, not that of the vector.
    int Capacity = 10;
};

// Small and full of near-duplicates, so that refusals come up often: names differing in case, in
// outer blanks or in an accented letter's case, and one of blanks alone, which is never accepted.
const QStringList Names = {"Ann",        "ANN",       "ann",     "Anna", "Al",     "Al Rivi",
                           "Bob",        "bOB",       "Zevo Do", "J. R", "7 Up",   "   ",
                           "Mary Chan",  "Ma",        "Cy",      "CY",   "Dee",    "Eve",
                           "Flo G",      "Gus",       " Ann ",   "Bob ", "O'Neil", "Jo-Ann",
                           "\u00c9mile", "\u00e9MILE"};
// Leading zeros test that dates are compared as numbers; 29 and 31 make dates that some months
// lack.
const QStringList Days = {"1", "01", "5", "05", "12", "29", "31"};
const QStringList Months = {"1", "01", "2", "3", "12"};
const QStringList Years = {"1000", "1960", "1999", "2000", "9999"};

} // namespace

class ProfileCommandsPropertyTest : public QObject {
    Q_OBJECT

    std::mt19937 Random{20240611};

    // Gives 0 to n - 1, so n must be at least 1. The generator has a fixed seed, so a failing step
    // comes up again on the next run with the same library.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random); }
    const QString& Pick(const QStringList& list) {
        return list[Below(static_cast<int>(list.size()))];
    }
    TProfileEntry RandomEntry() {
        // A braced list is evaluated from left to right, so the draws come in a fixed order;
        // reordering them changes the whole walk.
        return {Pick(Names), Below(2) == 0, Pick(Days), Pick(Months), Pick(Years)};
    }

private slots:
    void randomChangesKeepListFileAndModelEqual() {
        TWindowSession session;
        session.Start();
        TModel model;
        const auto create = [&session] { session.Button("CreateButton").click(); };
        const auto edit = [&session] { session.Action("cmEditProfile").trigger(); };
        // Whether a row should be selected now; saved tells whether a save should have created the
        // file yet.
        bool selected = false;
        bool saved = false;
        std::size_t largest = 0;
        for (int step = 0; step < 300; ++step) {
            const int count = static_cast<int>(model.Records.size());
            // An empty list can only be added to. Otherwise creates are twice as likely as
            // deletes, which lets the list grow over the walk.
            const int kind = count == 0 ? 0 : Below(4); // 0, 1 create; 2 edit; 3 delete
            const bool cancel = Below(10) == 0;
            bool changed = !cancel; // ended with OK or Yes and not refused
            const TProfileEntry entry = RandomEntry();
            QString what;
            if (kind < 2) {
                what = QStringLiteral("create '%1'").arg(entry.Name);
                TProfileRecord fresh{};
                fresh.Male = 1;
                // A duplicate is refused in the dialog, which is then cancelled.
                changed =
                    changed && TModel::Accepted(entry) &&
                    !model.TakenByAnother(TModel::Entered(fresh, entry), TModel::NoneExcepted);
                if (cancel) {
                    CancelThrough(create, entry);
                } else if (!changed) {
                    QVERIFY(EnterThrough(create, entry)->Box->Shown);
                } else {
                    QVERIFY(!EnterThrough(create, entry)->Box->Shown);
                    model.Add(TModel::Entered(fresh, entry));
                }
            } else {
                // Valid in the window and the model alike, because both keep the same order.
                const int row = Below(count);
                session.ClickRow(row);
                QCOMPARE(session.SelectedRows(), QList<int>{row});
                // Stays true after a cancelled or refused command; only a change that went through
                // clears it, further down.
                selected = true;
                if (kind == 2) {
                    what = QStringLiteral("edit row %1 to '%2'").arg(row).arg(entry.Name);
                    if (cancel) {
                        CancelThrough(edit, entry);
                    } else {
                        const auto run = EnterThrough(edit, entry);
                        const auto at = static_cast<std::size_t>(row);
                        // Built from the record as it was before the edit, while the model still
                        // holds it.
                        const TProfileRecord edited = TModel::Entered(model.Records[at], entry);
                        changed = TModel::Accepted(entry) && !model.TakenByAnother(edited, at);
                        QCOMPARE(run->Box->Shown, !changed);
                        if (changed) {
                            // Erasing first matters for Capacity: with 10 records of 10, the edit
                            // goes down to 9 and back to 10 without growing, while adding first
                            // would raise it to 15.
                            model.Records.erase(model.Records.begin() + row);
                            model.Add(edited);
                        }
                    }
                } else {
                    what = QStringLiteral("delete row %1").arg(row);
                    // Set up before the command, which blocks in the box until it is answered.
                    auto seen = AnswerMessageBox(cancel ? QMessageBox::No : QMessageBox::Yes);
                    session.Action("cmDeleteProfile").trigger();
                    StopAnswering(*seen);
                    QVERIFY(seen->Shown);
                    if (!cancel) {
                        model.Records.erase(model.Records.begin() + row);
                    }
                }
            }
            if (changed) {
                // A change that went through leaves no row selected, and the profile commands are
                // expected to be off with it.
                selected = false;
                saved = true;
            }
            largest = std::max(largest, model.Records.size());
            const QByteArray context = QStringLiteral("step %1: %2").arg(step).arg(what).toUtf8();

            QStringList expectedRows;
            for (const TProfileRecord& record : model.Records) {
                expectedRows << DecodeText(FieldText(record.ListText));
            }
            QVERIFY2(session.Rows() == expectedRows, context);
            QVERIFY2(session.SelectedRows().isEmpty() == !selected, context);
            QVERIFY2(session.ProfileCommandsOn() == selected, context);

            // No file may appear before the first successful change; cancelled and refused entries
            // must not write one.
            QVERIFY2(QFile::exists(QString::fromLatin1(ProfileFileName)) == saved, context);
            if (!saved) {
                continue;
            }
            const auto loaded = LoadProfileFile();
            QVERIFY2(loaded->ProfileCount() == static_cast<int>(model.Records.size()), context);
            QVERIFY2(loaded->Capacity() == model.Capacity, context);
            for (std::size_t i = 0; i < model.Records.size(); ++i) {
                const TProfileRecord& onDisk = loaded->ProfileAt(static_cast<std::int16_t>(i)).Data;
                // Compares the whole record, including bytes left behind the NUL in each text
                // field, which a comparison of the texts would miss.
                QVERIFY2(std::memcmp(&onDisk, &model.Records[i], sizeof onDisk) == 0, context);
            }
        }
        // The walk must have grown the list for the checks to mean much.
        QVERIFY(largest >= 20);
    }
};

QTEST_MAIN(ProfileCommandsPropertyTest)
#include "ProfileCommandsPropertyTest.moc"
