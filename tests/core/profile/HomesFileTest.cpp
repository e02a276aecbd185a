// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/HomesFile.h"

#include "core/profile/HomesDocument.h"
#include "tests/support/core/TempDir.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;

// Checks how homes are turned into JSON text and back, and how THomesDocument keeps them in
// TESSIVAR.HOMES beside the profile file whose path it is given. The document tests work on real
// temporary folders: they load or add homes, save, then compare the bytes and names on disk.
// Changes stay in memory until Save, which is also where backups are made and unused plan copies
// removed. Plans are copied into their own folder first, and a home stores just the name that the
// copy was given.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    // A file that cannot be opened gives an empty string here, so comparing it with expected bytes
    // still fails.
    text << in.rdbuf();
    return text.str();
}

// Directory order is unspecified, so the names go into a set. A missing folder throws and fails
// the test.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next line runs. An existing file is replaced whole.
void Write(const fs::path& file, std::string_view bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Facing is held in tenths of a degree, so 455 means 45.5. The name holds a two-byte UTF-8 letter,
// and there is no plan.
THome Flat() {
    return {"Flat \xC3\xA9", 455, "", {}};
}

// 3599 is the largest facing the format takes, written as 359.9. The turn of -2.5 lies outside the
// range that is kept, so reading it back gives 360 - 2.5 = 357.5.
THome Cottage(std::string plan) {
    return {"Cottage", 3599, std::move(plan), {90.0, -2.5, std::pair{0.25, 0.75}}};
}

TEST(HomesFile, WritesItsMarkerAndVersionFirstAndReadsBackWhatItWrote) {
    const std::vector<THome> homes = {Flat(), Cottage("plan.png")};
    const std::string text = EncodeHomes(homes);
    // rfind with position 0 can match at the very start only, which makes this a prefix check.
    EXPECT_EQ(
        text.rfind("{\n  \"format\": \"tessivar-homes\",\n  \"version\": 1,\n  \"homes\": [", 0),
        0U)
        << text;
    std::optional<std::vector<THome>> back = DecodeHomes(text);
    ASSERT_TRUE(back);
    std::vector<THome> expected = homes;
    expected[1].Placement.TurnDegrees = 357.5; // kept within one turn
    EXPECT_EQ(*back, expected);
    EXPECT_EQ(EncodeHomes(*back), EncodeHomes(expected));
}

TEST(HomesFile, RefusesWhatIsNotItsOwnFormat) {
    const std::string good = EncodeHomes(std::vector{Cottage("plan.png")});
    // Changes the first match in a copy of the good text. The searched text must be spelled
    // exactly as EncodeHomes writes it, spaces included, or the case would not test what it says.
    const auto with = [&good](std::string_view from, std::string_view to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    // From the "another-program" row on, each text is a good file with one value changed, so that
    // value alone can be the cause of the refusal. A plan must be a bare file name, because it is
    // joined to the plans folder and ".." would lead out of it.
    const std::string cases[] = {
        "",
        "not json",
        good.substr(0, good.size() / 2),
        "[]",
        with("tessivar-homes", "another-program"),
        with("\"version\": 1", "\"version\": 2"),
        with("\"version\": 1", "\"version\": \"1\""),
        with("\"facing\": 359.9", "\"facing\": 360.0"),
        with("\"facing\": 359.9", "\"facing\": -1"),
        with("\"facing\": 359.9", "\"facing\": \"north\""),
        with("\"name\": \"Cottage\"", "\"name\": \"\""),
        with("\"name\": \"Cottage\"", "\"name\": 7"),
        with("\"plan\": \"plan.png\"", "\"plan\": \"../TESSIVAR.DB\""),
        with("\"plan\": \"plan.png\"", "\"plan\": \"..\""),
        with("0.75", "1.5"),
        with("\"Cottage\"", "\"Cot\xFFtage\""),
        with("\"Cottage\"", "\"" + std::string(80, 'a') + "\""),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DecodeHomes(text));
    }
}

// Loading alone must leave the folder as it was. TESSIVAR.HOMES appears only after a home is added
// and saved.
TEST(HomesDocument, AFolderWithoutHomesGetsNoFileAndTheProfileFileIsNeverTouched) {
    TTempDir folder;
    // The length is given by hand: 3 control bytes and 8 letters make 11.
    const std::string profileBytes("\x01\x02\x03profiles", 11);
    Write(folder / "TESSIVAR.DB", profileBytes);
    {
        // The inner scope ends this document before the names are checked, so its destruction is
        // covered too.
        THomesDocument homes(folder / "TESSIVAR.DB");
        EXPECT_EQ(homes.Load().Outcome, THomesLoad::TOutcome::Missing);
        EXPECT_TRUE(homes.Homes().empty());
    }
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"TESSIVAR.DB"}));

    THomesDocument homes(folder / "TESSIVAR.DB");
    homes.Load();
    ASSERT_EQ(homes.Add(Flat()), THomeOutcome::Stored);
    ASSERT_TRUE(homes.Save());
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"TESSIVAR.DB", "TESSIVAR.HOMES"}));
    EXPECT_EQ(Read(folder / "TESSIVAR.DB"), profileBytes);

    THomesDocument again(folder / "TESSIVAR.DB");
    EXPECT_EQ(again.Load().Outcome, THomesLoad::TOutcome::Loaded);
    EXPECT_EQ(again.Homes(), std::vector{Flat()});
}

// Indexes follow the order of adding: Flat is 0 and Cottage is 1. A home may change the case of
// its own name, so "cottage" is taken for index 0 but allowed for index 1. Removing index 0 moves
// the cottage down to 0.
TEST(HomesDocument, NamesAreOnePerHomeWithoutCase) {
    TTempDir folder;
    THomesDocument homes(folder / "TESSIVAR.DB");
    EXPECT_EQ(homes.Add(Flat()), THomeOutcome::Stored);
    EXPECT_EQ(homes.Add(Cottage("")), THomeOutcome::Stored);
    EXPECT_EQ(homes.Add({"COTTAGE", 0, "", {}}), THomeOutcome::NameTaken);
    EXPECT_EQ(homes.Add({"", 0, "", {}}), THomeOutcome::NameEmpty);
    EXPECT_EQ(homes.Replace(0, {"cottage", 0, "", {}}), THomeOutcome::NameTaken);
    EXPECT_EQ(homes.Replace(1, {"cottage", 10, "", {}}), THomeOutcome::Stored);
    EXPECT_EQ(homes.Find("COTTAGE"), 1U);
    EXPECT_EQ(homes.Homes().at(1).FacingTenths, 10);
    homes.Remove(0);
    EXPECT_EQ(homes.Find("cottage"), 0U);
    EXPECT_FALSE(homes.Find("Flat \xC3\xA9"));
}

TEST(HomesDocument, ADamagedFileIsToldAndKeptAsABackupByTheNextSave) {
    TTempDir folder;
    // The marker and version are right but the list is cut off, which makes this a damaged file
    // and not a foreign one.
    const std::string damaged = "{\"format\": \"tessivar-homes\", \"version\": 1, \"homes\": [";
    Write(folder / "TESSIVAR.HOMES", damaged);
    THomesDocument homes(folder / "TESSIVAR.DB");
    EXPECT_EQ(homes.Load().Outcome, THomesLoad::TOutcome::Damaged);
    EXPECT_TRUE(homes.Homes().empty());
    EXPECT_EQ(Read(folder / "TESSIVAR.HOMES"), damaged); // loading changes nothing
    homes.Add(Flat());
    const TSaveResult saved = homes.Save();
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved.Backup, folder / "TESSIVAR.HOMES.bak");
    EXPECT_EQ(Read(folder / "TESSIVAR.HOMES.bak"), damaged);
    // Once is enough.
    homes.Add(Cottage(""));
    // A second backup under another name would show in the folder's names.
    ASSERT_TRUE(homes.Save());
    EXPECT_EQ(folder.Names(), (std::set<std::string>{"TESSIVAR.HOMES", "TESSIVAR.HOMES.bak"}));
}

TEST(HomesDocument, AFileAnotherProgramChangedIsKeptAsABackup) {
    TTempDir folder;
    THomesDocument homes(folder / "TESSIVAR.DB");
    homes.Add(Flat());
    ASSERT_TRUE(homes.Save());
    // Stands for another program writing after this document's own save. Its two homes differ from
    // the single one saved, and the next Save must keep them before replacing the file.
    const std::string theirs = EncodeHomes(std::vector{Cottage(""), Flat()});
    Write(folder / "TESSIVAR.HOMES", theirs);
    homes.Remove(0);
    const TSaveResult saved = homes.Save();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved.KeptChangedFile);
    EXPECT_EQ(Read(saved.Backup), theirs);
}

TEST(HomesDocument, AnUnreadableFileIsToldAndNotReplacedWhileReadOnly) {
    TTempDir folder;
    // A folder under the file's name cannot be read as a file even by root, whom permission bits
    // would not stop.
    fs::create_directory(folder / "TESSIVAR.HOMES");
    THomesDocument homes(folder / "TESSIVAR.DB");
    const THomesLoad loaded = homes.Load();
    EXPECT_EQ(loaded.Outcome, THomesLoad::TOutcome::Unreadable);
    EXPECT_EQ(loaded.Error.Code, std::errc::is_a_directory);

    TTempDir other;
    THomesDocument readOnly(other / "TESSIVAR.DB");
    readOnly.SetReadOnly(true);
    readOnly.Add(Flat());
    // There is an unsaved home here, so the refusal comes from the read-only state and not from
    // having nothing to write.
    EXPECT_FALSE(readOnly.Save());
    EXPECT_TRUE(other.Names().empty());
}

TEST(HomesDocument, PlansAreCopiedBesideAndGoWithAMovedFolder) {
    TTempDir outside;
    // The copy is compared byte for byte, so no real image is needed.
    const std::string planBytes = "\x89PNG pretend";
    Write(outside / "my plan (1).png", planBytes);
    TTempDir folder;
    fs::create_directory(folder / "old");
    TPlanCopy first;
    {
        THomesDocument homes(folder / "old" / "TESSIVAR.DB");
        first = CopyPlanInto(outside / "my plan (1).png", homes.PlansFolder());
        ASSERT_TRUE(first.Status) << first.Status.Failure.Path;
        // The space and both brackets each become an underscore. The same source copied again gets
        // "-1" before the extension instead of overwriting the first copy.
        EXPECT_EQ(first.Name, "my_plan__1_.png");
        const TPlanCopy second = CopyPlanInto(outside / "my plan (1).png", homes.PlansFolder());
        EXPECT_EQ(second.Name, "my_plan__1_-1.png");
        homes.Add(Cottage(first.Name));
        homes.Add({"Barn", 0, second.Name, {}});
        ASSERT_TRUE(homes.Save());
    }
    // With the source gone and the folder renamed, the plan can be found only through the copy and
    // a path built from the new place.
    fs::remove(outside / "my plan (1).png");
    fs::rename(folder / "old", folder / "new");
    THomesDocument moved(folder / "new" / "TESSIVAR.DB");
    ASSERT_EQ(moved.Load().Outcome, THomesLoad::TOutcome::Loaded);
    ASSERT_EQ(moved.Homes().size(), 2U);
    EXPECT_EQ(Read(moved.PlanPath(moved.Homes()[0])), planBytes);
    EXPECT_EQ(moved.PlanPath(moved.Homes()[0]), folder / "new" / "TESSIVAR.PLANS" / first.Name);

    // A home removed takes its copy with it once the homes are saved.
    moved.Remove(1);
    ASSERT_TRUE(moved.Save());
    EXPECT_EQ(NamesIn(folder / "new" / "TESSIVAR.PLANS"),
              (std::set<std::string>{"my_plan__1_.png"}));
}

// The failure names the source, not the target, and no empty plans folder is left behind.
TEST(HomesDocument, APlanThatCannotBeReadIsRefusedNamingIt) {
    TTempDir folder;
    const TPlanCopy copy = CopyPlanInto(folder / "missing.png", folder / "TESSIVAR.PLANS");
    EXPECT_FALSE(copy.Status);
    EXPECT_EQ(copy.Status.Failure.Path, folder / "missing.png");
    EXPECT_EQ(folder.Names(), std::set<std::string>{});
}

} // namespace
} // namespace tessivar
