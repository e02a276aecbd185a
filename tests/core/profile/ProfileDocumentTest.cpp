// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileDocument.h"

#include "core/profile/FieldText.h"
#include "tests/support/core/FileTestSupport.h"
#include "tests/support/core/ProfileFileBytes.h"
#include "tests/support/core/RecordBuilder.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using TOutcome = TLoadReport::TOutcome;

// What the rows watcher heard, in order: "+2" before and "+" after an insert
// at 2, "-0" and "-" for a removal at 0.
class TRowsHeard final : public TProfileRows {
public:
    // Only the opening call records the index, so a list such as "+0", "+" also proves that the
    // closing call came second and was not left out.
    void BeginInsert(std::int16_t index) override { Heard.push_back("+" + Text(index)); }
    void EndInsert() override { Heard.emplace_back("+"); }
    void BeginRemove(std::int16_t index) override { Heard.push_back("-" + Text(index)); }
    void EndRemove() override { Heard.emplace_back("-"); }

    // Public so that a test can empty it between cases; it otherwise grows for as long as the
    // watcher is registered.
    std::vector<std::string> Heard;

private:
    static std::string Text(std::int16_t index) { return std::to_string(index); }
};

// Reads the stored list texts in collection order, so one comparison checks both the composed text
// and the place each profile took.
std::vector<std::string> ListTexts(const TProfileDocument& document) {
    std::vector<std::string> texts;
    for (const TProfile& profile : document.Profiles()) {
        texts.emplace_back(FieldText(profile.Data.ListText));
    }
    return texts;
}

// Each test gets a fresh fixture and so its own folder and document. The document starts unloaded;
// a test writes the file first and then calls Load.
class ProfileDocumentTest : public ::testing::Test {
protected:
    // A document over a file of these records, loaded.
    void LoadFileOf(const std::vector<TProfileRecord>& records) {
        // The file gets capacity 10. The ASSERT below needs a function that returns void, and a
        // failure there leaves this helper, not the test that called it.
        WriteBytes(File, WellFormedFile(records, 10));
        ASSERT_EQ(Document.Load().Outcome, TOutcome::Loaded);
    }

    // The order of these three members matters: File is built from Dir and Document from File, and
    // members are initialised in the order they are declared.
    TTempDir Dir;
    fs::path File = Dir / "TESSIVAR.DB";
    TProfileDocument Document{File};
};

// The list text is built here because the record goes into files as it stands and loading keeps
// its bytes. Sex 0 reads "Female", giving "Ann, Female, 1 Jan 1960".
const TProfileRecord Ann = [] {
    TProfileRecord record = MakeRecord("Ann", 0, "1", "1", "1960");
    BuildListText(record);
    return record;
}();
// Sex 1 reads "Male", and day "2", month "2" become "2 Feb", so the text is "Bob, Male, 2 Feb
// 1970". Bob sorts after Ann, which puts him at index 1 wherever both are loaded.
const TProfileRecord Bob = [] {
    TProfileRecord record = MakeRecord("Bob", 1, "2", "2", "1970");
    BuildListText(record);
    return record;
}();

// The cases build on one another in a single document. Ann goes before Bob at 0, "ANN" then meets
// her key because case does not count, and Cy lands behind both at 2. A refused record must leave
// the watcher with nothing heard.
TEST_F(ProfileDocumentTest, AddComposesTheListTextStoresInKeyOrderAndTellsTheRows) {
    LoadFileOf({Bob});
    TRowsHeard rows;
    // The document holds a pointer to a local object and, as a fixture member, outlives it. That
    // is why the watcher is taken off again at the end of the test.
    Document.WatchRows(&rows);
    const struct Case {
        TProfileRecord Record;
        TStoreOutcome Outcome;
        std::int16_t Index;
        std::vector<std::string> Heard;
    } cases[] = {
        {MakeRecord("Ann", 0, "1", "1", "1960"), TStoreOutcome::Stored, 0, {"+0", "+"}},
        {MakeRecord("ANN", 0, "1", "1", "1960"), TStoreOutcome::Duplicate, 0, {}},
        {MakeRecord("Cy", 1, "3", "3", "1980"), TStoreOutcome::Stored, 2, {"+2", "+"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FieldText(c.Record.Name));
        rows.Heard.clear();
        TProfileRecord record = c.Record;
        const TStoreResult stored = Document.Add(record);
        EXPECT_EQ(stored.Outcome, c.Outcome);
        // A refused Add has no place to report, so the 0 in the duplicate row is just a filler and
        // is not compared.
        if (c.Outcome == TStoreOutcome::Stored) {
            EXPECT_EQ(stored.Index, c.Index);
        }
        EXPECT_EQ(rows.Heard, c.Heard);
    }
    // Compared after all three cases: the list still says "Ann", so the refused "ANN" did not
    // overwrite the spelling already stored.
    EXPECT_EQ(ListTexts(Document),
              (std::vector<std::string>{"Ann, Female, 1 Jan 1960", "Bob, Male, 2 Feb 1970",
                                        "Cy, Male, 3 Mar 1980"}));
    Document.WatchRows(nullptr);
}

// The list text comes from the fields, whatever the record held; the caller
// learns it from the result, stored or refused.
TEST_F(ProfileDocumentTest, AddAndReplaceGiveBackTheRecordUnderItsComposedListText) {
    // Gives a record the list text of a different person. If Add or Replace kept the caller's text
    // instead of composing one, that name would show up in the comparison.
    const auto stale = [](TProfileRecord record) {
        StoreFieldText(record.ListText, "Somebody Else, Female, 9 Sep 1999");
        return record;
    };
    // An empty ReplaceAt selects Add; a number selects Replace at that index. Both ways of storing
    // are tried with a free key and with a taken one.
    const struct Case {
        const char* Name;
        std::optional<std::int16_t> ReplaceAt;
        TProfileRecord Record;
        TStoreOutcome Outcome;
        const char* ListText;
    } cases[] = {
        {"added", std::nullopt, stale(MakeRecord("Cy", 1, "3", "3", "1980")), TStoreOutcome::Stored,
         "Cy, Male, 3 Mar 1980"},
        {"added onto a stored key", std::nullopt, stale(Ann), TStoreOutcome::Duplicate,
         "Ann, Female, 1 Jan 1960"},
        {"replaced", 0, stale(MakeRecord("Di", 0, "4", "4", "1990")), TStoreOutcome::Stored,
         "Di, Female, 4 Apr 1990"},
        {"replaced onto another's key", 0, stale(Bob), TStoreOutcome::Duplicate,
         "Bob, Male, 2 Feb 1970"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Loading again drops what the case before changed, so Ann is at 0 and Bob at 1 whenever a
        // case begins.
        LoadFileOf({Ann, Bob});
        const TStoreResult stored =
            c.ReplaceAt ? Document.Replace(*c.ReplaceAt, c.Record) : Document.Add(c.Record);
        EXPECT_EQ(stored.Outcome, c.Outcome);
        // Checked for refusals as well: adding Ann again is a duplicate, yet the result must carry
        // "Ann, Female, 1 Jan 1960" and not the stale text.
        EXPECT_EQ(FieldText(stored.Record.ListText), c.ListText);
        EXPECT_EQ(FieldText(stored.Record.Name), FieldText(c.Record.Name));
        // The returned index has to be used here, since a replaced profile can move. Di replaces
        // Ann at 0 but sorts after Bob, so she ends up at 1.
        if (c.Outcome == TStoreOutcome::Stored) {
            EXPECT_EQ(FieldText(Document.Profiles().ProfileAt(stored.Index).Data.ListText),
                      c.ListText);
        }
    }
}

// Fills the collection to MaxCount by way of a file, because Load is how this document gets its
// profiles. The refusal has to come before the watcher hears a beginning, or it would wait for an
// end.
TEST_F(ProfileDocumentTest, AFullListRefusesAndTellsNoRow) {
    std::vector<std::unique_ptr<TProfile>> full;
    // Starting at 100000 gives all the numbers six digits, so the keys are distinct and their text
    // order is the order in which they are pushed.
    for (int i = 0; i < TProfileCollection::MaxCount; ++i) {
        full.push_back(ProfileWithKey("P" + std::to_string(100000 + i)));
    }
    ASSERT_TRUE(SaveProfileFile(
        TProfileCollection(std::move(full), TProfileCollection::MaxCount, 5, 0), File));
    Document.Load();
    TRowsHeard rows;
    Document.WatchRows(&rows);
    // Ann's key is not among the "P..." keys, so the refusal can come from the count alone and not
    // from a duplicate.
    TProfileRecord record = Ann;
    EXPECT_EQ(Document.Add(record).Outcome, TStoreOutcome::Full);
    EXPECT_TRUE(rows.Heard.empty());
    Document.WatchRows(nullptr);
}

// An edit onto another profile's key is refused before anything goes; onto
// its own key, or a new one, the profile moves to its new place.
TEST_F(ProfileDocumentTest, ReplaceRefusesAKeyTakenByAnotherProfile) {
    // Index is the profile being edited. "ann" at 1 meets Ann at 0 and is refused, while "ANN" at
    // 0 meets nobody but itself and is stored with its new capitals.
    const struct Case {
        const char* Name;
        std::int16_t Index;
        TProfileRecord Record;
        TStoreOutcome Outcome;
        std::vector<std::string> Texts;
    } cases[] = {
        {"onto the other's key",
         1,
         MakeRecord("ann", 0, "1", "1", "1960"),
         TStoreOutcome::Duplicate,
         {"Ann, Female, 1 Jan 1960", "Bob, Male, 2 Feb 1970"}},
        {"onto its own key in other letters",
         0,
         MakeRecord("ANN", 0, "1", "1", "1960"),
         TStoreOutcome::Stored,
         {"ANN, Female, 1 Jan 1960", "Bob, Male, 2 Feb 1970"}},
        {"past the other",
         0,
         MakeRecord("Cy", 1, "3", "3", "1980"),
         TStoreOutcome::Stored,
         {"Bob, Male, 2 Feb 1970", "Cy, Male, 3 Mar 1980"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        LoadFileOf({Ann, Bob});
        TProfileRecord record = c.Record;
        EXPECT_EQ(Document.Replace(c.Index, record).Outcome, c.Outcome);
        // The whole list is compared, so a refused edit also proves that Bob, the profile being
        // edited, was not removed on the way.
        EXPECT_EQ(ListTexts(Document), c.Texts);
    }
}

// One person however typed is one profile: refused on Add and on an edit onto
// another, kept as typed on an edit of itself, and let through by a file
// that allows duplicates.
TEST_F(ProfileDocumentTest, AProfileEqualByValueIsADuplicate) {
    // These two differ in bytes but not in value: a blank behind the name, and "01" for "1". The
    // list text shows what was typed, so "Boro Tane , Male, 01 Jan 1985" tells the second from the
    // first.
    const TProfileRecord boro = MakeRecord("Boro Tane", 1, "1", "1", "1985");
    const TProfileRecord twice = MakeRecord("Boro Tane ", 1, "01", "01", "1985");
    // With Bob at 0 and Boro at 1, replacing 0 runs into Boro, and replacing 1 runs into nobody
    // else. Where duplicates are allowed, the newcomer goes in front of the profile it equals.
    const struct Case {
        const char* Name;
        std::uint8_t AllowDuplicates;
        std::optional<std::int16_t> Replacing; // else Add
        TStoreOutcome Outcome;
        std::vector<std::string> Texts;
    } cases[] = {
        {"added",
         0,
         std::nullopt,
         TStoreOutcome::Duplicate,
         {"Bob, Male, 2 Feb 1970", "Boro Tane, Male, 1 Jan 1985"}},
        {"edited onto it",
         0,
         0,
         TStoreOutcome::Duplicate,
         {"Bob, Male, 2 Feb 1970", "Boro Tane, Male, 1 Jan 1985"}},
        {"itself retyped",
         0,
         1,
         TStoreOutcome::Stored,
         {"Bob, Male, 2 Feb 1970", "Boro Tane , Male, 01 Jan 1985"}},
        {"duplicates allowed",
         1,
         std::nullopt,
         TStoreOutcome::Stored,
         {"Bob, Male, 2 Feb 1970", "Boro Tane , Male, 01 Jan 1985", "Boro Tane, Male, 1 Jan 1985"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The permission for duplicates travels in the file's last byte, so it is set by writing a
        // file and loading it.
        WriteBytes(File, WellFormedFile({Bob, boro}, 10, 5, c.AllowDuplicates));
        ASSERT_EQ(Document.Load().Outcome, TOutcome::Loaded);
        TProfileRecord record = twice;
        const TStoreResult stored =
            c.Replacing ? Document.Replace(*c.Replacing, record) : Document.Add(record);
        EXPECT_EQ(stored.Outcome, c.Outcome);
        EXPECT_EQ(ListTexts(Document), c.Texts);
    }
}

// Ends with a comparison of the whole file: Ann's bytes are gone, the count is 1, and the capacity
// stays 10 after the removal.
TEST_F(ProfileDocumentTest, RemoveTellsTheRowAndSaveWritesWhatIsLeft) {
    LoadFileOf({Ann, Bob});
    TRowsHeard rows;
    Document.WatchRows(&rows);
    Document.Remove(0);
    EXPECT_EQ(rows.Heard, (std::vector<std::string>{"-0", "-"}));
    Document.WatchRows(nullptr);
    ASSERT_TRUE(Document.Save());
    EXPECT_FALSE(Document.ChangesUnsaved());
    EXPECT_EQ(ReadBytes(File), WellFormedFile({Bob}, 10));
}

// A read-only file is never written: every save is refused with the reason
// the load found, and the change waits in memory.
TEST_F(ProfileDocumentTest, AReadOnlyFileRefusesEverySave) {
    WriteBytes(File, WellFormedFile({Ann}, 10));
    ASSERT_EQ(::chmod(File.c_str(), 0444), 0);
    const TLoadReport loaded = Document.Load();
    ASSERT_EQ(loaded.Outcome, TOutcome::ReadOnly);
    EXPECT_TRUE(Document.ReadOnly());
    EXPECT_EQ(Document.WhyReadOnly().Code, ProblemError(TFileProblem::ReadOnlyFile));
    // The file does hold Ann, but a read-only load gives an empty list, not her record.
    EXPECT_TRUE(Document.Profiles().ProfileCount() == 0);
    TProfileRecord record = Bob;
    Document.Add(record);
    // Saving twice shows that the first refusal clears neither the read-only state nor the mark
    // for unsaved changes.
    for (int save = 0; save < 2; ++save) {
        const TSaveResult saved = Document.Save();
        EXPECT_EQ(saved.Error, (TFileError{TFileOperation::Save, File,
                                           ProblemError(TFileProblem::ReadOnlyFile)}));
        EXPECT_TRUE(Document.ChangesUnsaved());
    }
    ASSERT_EQ(::chmod(File.c_str(), 0644), 0);
    EXPECT_EQ(ReadBytes(File), WellFormedFile({Ann}, 10));
}

// A damaged file is kept once, by the save that replaces it; a failed save
// before keeps nothing and leaves the backup due.
TEST_F(ProfileDocumentTest, ADamagedFileIsKeptOnceByTheSaveThatReplacesIt) {
    // The header promises two profiles, but only Ann follows and the closing duplicates byte is
    // absent, so the load reports damage.
    const TBytes damaged = TFileBuilder().Header(2, 10, 5).Profile(Ann).Get();
    WriteBytes(File, damaged);
    ASSERT_EQ(Document.Load().Outcome, TOutcome::Damaged);
    // Fails as the system call would, with -1 and errno set. It is passed to the first save alone;
    // the saves after it use the default calls.
    class TFailingWrite final : public TSystemCalls {
        ssize_t Write(int, const iovec*, int) override {
            errno = EIO;
            return -1;
        }
    } failing;
    const TSaveResult failed = Document.Save(failing);
    EXPECT_EQ(failed.Error.Operation, TFileOperation::WriteTemporary);
    EXPECT_TRUE(Document.ChangesUnsaved());
    // Neither the unfinished temporary file nor a backup may remain after the failure, and the
    // damaged file keeps its name.
    EXPECT_EQ(Dir.Names(), std::set<std::string>{"TESSIVAR.DB"});

    const TSaveResult saved = Document.Save();
    ASSERT_TRUE(saved) << saved.Error;
    EXPECT_EQ(saved.Backup, Dir / "TESSIVAR.DB.bak");
    // The backup was due to damage found by the load, not to another program's change, so this
    // flag stays false.
    EXPECT_FALSE(saved.KeptChangedFile);
    EXPECT_EQ(ReadBytes(saved.Backup), damaged);
    // A further save must not back up again. The names below would otherwise include a second
    // backup, "TESSIVAR.DB.bak.1".
    ASSERT_TRUE(Document.Save());
    EXPECT_EQ(Dir.Names(), (std::set<std::string>{"TESSIVAR.DB", "TESSIVAR.DB.bak"}));
}

// Another program's version is kept and told once; after that it is the
// version this run knows, and the next save replaces it without a backup.
TEST_F(ProfileDocumentTest, AFileAnotherProgramReplacedIsKeptOnce) {
    LoadFileOf({Ann});
    const TBytes other = WellFormedFile({Ann, Bob}, 10);
    WriteBytes(Dir / "other", other);
    // A rename puts a different file under the known name, as programs do that save through a
    // temporary file. The document is not told; the save has to notice.
    ASSERT_EQ(::rename((Dir / "other").c_str(), File.c_str()), 0);

    const TSaveResult saved = Document.Save();
    ASSERT_TRUE(saved) << saved.Error;
    EXPECT_TRUE(saved.KeptChangedFile);
    EXPECT_EQ(ReadBytes(saved.Backup), other);
    const TSaveResult next = Document.Save();
    ASSERT_TRUE(next) << next.Error;
    EXPECT_TRUE(next.Backup.empty());
    // The other version is kept in the backup but not merged: the file holds Ann alone, as the
    // document did, without the other program's Bob.
    EXPECT_EQ(ReadBytes(File), WellFormedFile({Ann}, 10));
}

} // namespace
} // namespace tessivar
