// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/ProfileFile.h"

#include "core/profile/FieldText.h"
#include "core/profile/ProfileCollection.h"
#include "core/profile/ProfileFormat.h"
#include "tests/support/core/FileTestSupport.h"
#include "tests/support/core/ProfileFileBytes.h"
#include "tests/support/core/RecordBuilder.h"

#include <algorithm>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <pwd.h>
#include <span>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace tessivar {
namespace {

namespace fs = std::filesystem;
using TOutcome = TLoadReport::TOutcome;

// Turns records into raw bytes, so that a comparison also covers what lies behind the NUL of a
// text field.
std::vector<TBytes> RecordsOf(const TProfileCollection& profiles) {
    std::vector<TBytes> records;
    for (const TProfile& profile : profiles) {
        records.push_back(RecordBytes(profile.Data));
    }
    return records;
}

// The same for the expected records, so both sides of a comparison have one type and a difference
// in number or order shows too.
std::vector<TBytes> RecordsOf(const std::vector<TProfileRecord>& records) {
    std::vector<TBytes> bytes;
    for (const TProfileRecord& record : records) {
        bytes.push_back(RecordBytes(record));
    }
    return bytes;
}

// Record i gets seed + i, so calls whose seed ranges overlap share records. Seeds 3 and 30 with
// two records each use 3, 4 and 30, 31 and have none in common. Tests rely on equal arguments
// giving equal records.
std::vector<TProfileRecord> RandomRecords(int count, std::uint32_t seed = 1) {
    std::vector<TProfileRecord> records;
    for (int i = 0; i < count; ++i) {
        records.push_back(RandomRecord(seed + static_cast<std::uint32_t>(i)));
    }
    return records;
}

// The mask drops the file type and keeps the permission, setuid, setgid and sticky bits. stat
// follows links, so for a link this is the mode of the file it names.
mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(::stat(file.c_str(), &info), 0) << file;
    return info.st_mode & 07777;
}

// umask has no call that only reads it, so the mask is set to 0 and put back at once. In between,
// a file made by another thread would get the wrong mode.
mode_t CurrentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// The loader reads in pieces; where they end must not matter.
void ExpectSameInPieces(const TBytes& file, const TProfileCollection& whole,
                        const TLoadReport& report) {
    // One byte at a time splits every two-byte word. Three is odd, so the cuts fall at changing
    // places in the words, and one less than a profile moves the cut a byte further back in each
    // profile that follows.
    for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, FileProfileSize - 1}) {
        SCOPED_TRACE(piece);
        TProfileFileParser parser;
        // An empty file never enters this loop, so Finish must also give the right report when
        // nothing was fed.
        for (std::size_t at = 0; at < file.size(); at += piece) {
            // The minimum shortens the last piece: a header cut to 7 bytes arrives as 3, 3 and 1.
            parser.Feed(std::span(file).subspan(at, std::min(piece, file.size() - at)));
        }
        const TParsedProfileFile parsed = parser.Finish();
        EXPECT_EQ(parsed.Report.Outcome, report.Outcome);
        EXPECT_EQ(parsed.Report.ProfilesRead, report.ProfilesRead);
        // Comparing the encoded files covers capacity, growth step and duplicates byte along with
        // the records, without a check for each.
        EXPECT_EQ(EncodeProfileFile(*parsed.Profiles), EncodeProfileFile(whole));
    }
}

// A file and what it must load as.
struct TLoadCase {
    const char* Name;
    TBytes File;
    // The records that should be kept, in file order; for a damaged file these can be fewer than
    // its header promises.
    std::vector<TProfileRecord> Records;
    // The values expected after loading, which differ from those in the file where the loader
    // mends them.
    std::int16_t Capacity, GrowthStep;
    std::uint8_t AllowDuplicates;
};

// Writes the case's file, loads it and checks the result against the case, then parses the same
// bytes again in pieces. The profiles are returned so that the caller can save them and look at
// the bytes.
std::unique_ptr<TProfileCollection> ExpectLoadsAs(const fs::path& path, const TLoadCase& c,
                                                  TOutcome outcome) {
    WriteBytes(path, c.File);
    TLoadReport report;
    auto profiles = LoadProfileFile(path, &report);
    EXPECT_EQ(report.Outcome, outcome);
    EXPECT_EQ(report.ProfilesRead, static_cast<std::int16_t>(c.Records.size()));
    EXPECT_EQ(RecordsOf(*profiles), RecordsOf(c.Records));
    EXPECT_EQ(profiles->Capacity(), c.Capacity);
    EXPECT_EQ(profiles->GrowthStep(), c.GrowthStep);
    EXPECT_EQ(profiles->AllowDuplicates(), c.AllowDuplicates);
    ExpectSameInPieces(c.File, *profiles, report);
    return profiles;
}

// File is built from Dir, so Dir has to stay declared before it. Nothing is written in advance: a
// test that wants a file makes it.
class ProfileFileTest : public ::testing::Test {
protected:
    TTempDir Dir;
    fs::path File = Dir / ProfileFileName;
};

// Follows the first start: no file, an empty collection with default values, one profile added,
// and the resulting file compared byte by byte.
TEST_F(ProfileFileTest, FirstProfileOfAMissingFileGivesThe363ByteFile) {
    TLoadReport report;
    // Set to a wrong value beforehand, so that Missing must have come from the load and not from a
    // fresh report.
    report.Outcome = TOutcome::Loaded;
    auto profiles = LoadProfileFile(File, &report);
    ASSERT_NE(profiles, nullptr);
    EXPECT_EQ(report.Outcome, TOutcome::Missing);
    EXPECT_EQ(profiles->ProfileCount(), 0);
    EXPECT_EQ(profiles->Capacity(), 10);
    EXPECT_EQ(profiles->GrowthStep(), 5);
    EXPECT_EQ(profiles->AllowDuplicates(), 0);

    const TProfileRecord record = MakeRecord("Zevo Dodo", 1, "5", "3", "1960");
    ASSERT_TRUE(profiles->AddProfile(MakeProfile(record)).Stored);
    const TSaveResult saved = SaveProfileFile(*profiles, File);
    ASSERT_TRUE(saved) << saved.Error;
    EXPECT_FALSE(saved.Error.Code);
    EXPECT_TRUE(saved.Backup.empty());

    // Words are stored low byte first: 200 for the collection, count 1, capacity 10, growth step
    // 5, and then 201, which opens a profile.
    TBytes expected = {0xC8, 0x00, 0x01, 0x00, 0x0A, 0x00, 0x05, 0x00, 0xC9, 0x00};
    const TBytes recordBytes = RecordBytes(record);
    expected.insert(expected.end(), recordBytes.begin(), recordBytes.end());
    expected.push_back(0x00);
    // The sum is 8 bytes of header, 2 of type id, 352 of record and 1 for duplicates.
    ASSERT_EQ(expected.size(), 363u);
    EXPECT_EQ(ReadBytes(File), expected);
}

// Capacity starts at 10 and the step is 5, so the eleventh profile raises it to 15. Removing
// profiles does not lower it again.
TEST_F(ProfileFileTest, HeaderFollowsGrowthAndKeepsCapacityWhenAllAreDeleted) {
    auto profiles = LoadProfileFile(File);
    for (int i = 0; i < 11; ++i) {
        // Gives "Person A" to "Person K", eleven distinct names, so no addition is refused as a
        // duplicate.
        const std::string name = "Person " + std::string(1, static_cast<char>('A' + i));
        profiles->AddProfile(MakeProfile(MakeRecord(name, 1, "1", "1", "2000")));
        ASSERT_TRUE(SaveProfileFile(*profiles, File));
    }
    const TBytes eleven = ReadBytes(File);
    // The 9 bytes are the header's 8 and the duplicates byte; a profile takes 354 with its type
    // id.
    ASSERT_EQ(eleven.size(), 9u + 354u * 11u);
    EXPECT_EQ(TBytes(eleven.begin(), eleven.begin() + 8),
              (TBytes{0xC8, 0x00, 0x0B, 0x00, 0x0F, 0x00, 0x05, 0x00}));

    while (profiles->ProfileCount() > 0) {
        profiles->RemoveProfileAt(0);
        ASSERT_TRUE(SaveProfileFile(*profiles, File));
    }
    // An empty collection still has a full header, with count 0 and capacity 15, followed directly
    // by the duplicates byte: 9 bytes in all.
    EXPECT_EQ(ReadBytes(File), (TBytes{0xC8, 0x00, 0x00, 0x00, 0x0F, 0x00, 0x05, 0x00, 0x00}));
}

TEST_F(ProfileFileTest, EditedProfileKeepsTheBytesBehindEachNul) {
    TProfileRecord record = MakeRecord("Jonathan", 1, "12", "11", "1960");
    // Storing a shorter text writes the letters and a NUL and leaves the rest of the field alone.
    // The NUL falls on the fourth letter of "Jonathan", so "than" stays behind it.
    StoreFieldText(record.Name, "Jon");
    // The rebuilt text has 22 characters where the longer name's had 27. Its NUL therefore falls
    // on the blank before the old year, and the old "1960" remains.
    BuildListText(record);
    TProfileCollection profiles;
    profiles.AddProfile(MakeProfile(record));
    ASSERT_TRUE(SaveProfileFile(profiles, File));

    const TBytes file = ReadBytes(File);
    ASSERT_EQ(file.size(), 363u);
    // Skips the 8 header bytes and the 2 of the type id, and leaves off the duplicates byte at the
    // end, so just the record is left.
    const TBytes stored(file.begin() + 10, file.end() - 1);
    EXPECT_EQ(stored, RecordBytes(record));
    EXPECT_EQ(std::string(stored.begin(), stored.begin() + 9), std::string("Jon\0than\0", 9));
    // "Jon, Male, 12 Nov 1960" ends where "Jonathan, Male, 12 Nov 1960" had " 1960".
    EXPECT_EQ(std::string(stored.begin() + 96 + 22, stored.begin() + 96 + 28), std::string("\0"
                                                                                           "1960\0",
                                                                                           6));
}

TEST_F(ProfileFileTest, WellFormedFilesLoadInFileOrderAndSaveToTheSameBytes) {
    const std::vector<TProfileRecord> records = RandomRecords(3);
    // None of these is damage. Order in the file is free, a capacity may equal the count, as with
    // three profiles and capacity 3, or be 0 with none, and the duplicates byte keeps its value
    // even when it is 0xFF.
    const TLoadCase cases[] = {
        {"empty", WellFormedFile({}, 10), {}, 10, 5, 0},
        {"one profile", WellFormedFile({records[0]}, 10), {records[0]}, 10, 5, 0},
        {"unsorted arbitrary bytes", WellFormedFile(records, 15), records, 15, 5, 0},
        {"capacity kept after deletions", WellFormedFile({records[1]}, 15), {records[1]}, 15, 5, 0},
        {"capacity 0 of no profiles", WellFormedFile({}, 0), {}, 0, 5, 0},
        {"capacity at the limit", WellFormedFile({records[2]}, 16380), {records[2]}, 16380, 5, 0},
        {"growth step not 5", WellFormedFile(records, 3, 32767), records, 3, 32767, 0},
        {"duplicates byte 1",
         WellFormedFile({records[0], records[0]}, 10, 5, 1),
         {records[0], records[0]},
         10,
         5,
         1},
        {"duplicates byte 0xFF", WellFormedFile({}, 10, 5, 0xFF), {}, 10, 5, 0xFF},
    };
    for (const TLoadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto profiles = ExpectLoadsAs(File, c, TOutcome::Loaded);
        // Saves over the file just loaded, without a change in between, so the file must come out
        // with the bytes that went in.
        ASSERT_TRUE(SaveProfileFile(*profiles, File));
        EXPECT_EQ(ReadBytes(File), c.File);
    }
}

// The largest collection that counts as undamaged: one more profile would make the load report
// damage, as a later test shows.
TEST_F(ProfileFileTest, FullCollectionLoadsAndSavesUnchanged) {
    const TBytes file = WellFormedFile(RandomRecords(TProfileCollection::MaxCount), 16380);
    WriteBytes(File, file);
    TLoadReport report;
    const auto profiles = LoadProfileFile(File, &report);
    EXPECT_EQ(report.Outcome, TOutcome::Loaded);
    EXPECT_EQ(profiles->ProfileCount(), TProfileCollection::MaxCount);
    ASSERT_TRUE(SaveProfileFile(*profiles, File));
    // Compared inside EXPECT_TRUE, so a mismatch reports a plain false and prints no bytes of
    // these large files.
    EXPECT_TRUE(ReadBytes(File) == file);
}

// A bad capacity is corrected without calling the file damaged, so the outcome stays Loaded and no
// backup is due. Too low a value becomes the number of profiles, here 3, and too high a value
// becomes 16380.
TEST_F(ProfileFileTest, CapacityOutsideItsRangeIsMendedAndWrittenBackSo) {
    const std::vector<TProfileRecord> records = RandomRecords(3);
    // Takes the values next to the limits, such as 16381, and both ends of the 16-bit range.
    const struct Case {
        std::int16_t FileCapacity, Loaded;
    } cases[] = {{1, 3}, {-5, 3}, {-32768, 3}, {16381, 16380}, {20000, 16380}, {32767, 16380}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.FileCapacity);
        WriteBytes(File, WellFormedFile(records, c.FileCapacity));
        TLoadReport report;
        const auto profiles = LoadProfileFile(File, &report);
        EXPECT_EQ(report.Outcome, TOutcome::Loaded);
        EXPECT_EQ(profiles->Capacity(), c.Loaded);
        ASSERT_TRUE(SaveProfileFile(*profiles, File));
        EXPECT_EQ(ReadBytes(File), WellFormedFile(records, c.Loaded));
    }
}

// Any value but 0 permits duplicates, and the byte is written back as it was: 0x7F must not turn
// into 1. The newcomer "ann" goes in front of the "Ann" it equals, at index 0.
TEST_F(ProfileFileTest, NonZeroDuplicatesByteAcceptsEqualKeysAndIsWrittenBack) {
    const TProfileRecord record = MakeRecord("Ann", 0, "1", "1", "2000");
    WriteBytes(File, WellFormedFile({record}, 10, 5, 0x7F));
    const auto profiles = LoadProfileFile(File);
    EXPECT_EQ(profiles->AllowDuplicates(), 0x7F);
    const TAddResult added =
        profiles->AddProfile(MakeProfile(MakeRecord("ann", 0, "1", "1", "2000")));
    EXPECT_TRUE(added.Stored);
    EXPECT_EQ(added.Index, 0);
    ASSERT_TRUE(SaveProfileFile(*profiles, File));
    EXPECT_EQ(ReadBytes(File),
              WellFormedFile({MakeRecord("ann", 0, "1", "1", "2000"), record}, 10, 5, 0x7F));
}

// Loading does not sort. Zed at the front already sorts after Bob, so a walk from the start would
// have put Bob at 0; the index 2 holds the collection to its halving search even on a list out of
// order.
TEST_F(ProfileFileTest, UnsortedProfilesKeepTheirOrderAndLaterOnesGoWhereTheSearchFinds) {
    const TProfileRecord zed = MakeRecord("Zed", 1, "1", "1", "2000");
    const TProfileRecord ann = MakeRecord("Ann", 0, "1", "1", "2000");
    const TProfileRecord mia = MakeRecord("Mia", 0, "1", "1", "2000");
    const TProfileRecord bob = MakeRecord("Bob", 1, "1", "1", "2000");
    WriteBytes(File, WellFormedFile({zed, ann, mia}, 10));
    const auto profiles = LoadProfileFile(File);
    EXPECT_EQ(RecordsOf(*profiles), RecordsOf({zed, ann, mia}));
    // The halving search looks at Ann, then Mia, and stops between them.
    EXPECT_EQ(profiles->AddProfile(MakeProfile(bob)).Index, 2);
    ASSERT_TRUE(SaveProfileFile(*profiles, File));
    EXPECT_EQ(ReadBytes(File), WellFormedFile({zed, ann, bob, mia}, 10));
}

// Whatever the damage, complete profiles before the first bad spot are kept, and a header value
// that makes no sense gets a usable one. A file with a wrong first type id yields nothing, since
// the rest cannot be taken for this format.
TEST_F(ProfileFileTest, DamagedFileLoadsTheCompleteProfilesInIt) {
    const std::vector<TProfileRecord> r = RandomRecords(3, 100);
    // Starts a file with the right first type id, so the cases below vary what comes after it; the
    // two with a wrong id build theirs word by word.
    const auto header = [](std::int16_t count, std::int16_t capacity, std::int16_t growthStep) {
        return TFileBuilder().Header(count, capacity, growthStep);
    };
    // A bad type id ends the reading even if good profiles follow. A count that is negative or too
    // high is no guide, so profiles are read while they last. The duplicates byte counts where the
    // file ends properly, as with growth step 0, but not behind a bad count or before extra bytes:
    // there a 1 in the file still loads as 0. The cut at 8 + 354 * 2 + 200 leaves two whole
    // profiles and 200 bytes of the third.
    const TLoadCase cases[] = {
        {"empty file", {}, {}, 10, 5, 0},
        {"one byte", {0xC8}, {}, 10, 5, 0},
        {"header cut short", header(1, 10, 5).Cut(7).Get(), {}, 10, 5, 0},
        {"first type id 201",
         TFileBuilder().Word(201).Word(1).Word(10).Word(5).Profile(r[0]).Byte(0).Get(),
         {},
         10,
         5,
         0},
        {"first type id 0",
         TFileBuilder().Word(0).Word(0).Word(10).Word(5).Byte(0).Get(),
         {},
         10,
         5,
         0},
        {"last profile cut short",
         header(3, 12, 5).Profile(r[0]).Profile(r[1]).Profile(r[2]).Cut(8 + 354 * 2 + 200).Get(),
         {r[0], r[1]},
         12,
         5,
         0},
        {"file ends inside a type id",
         header(2, 10, 5).Profile(r[0]).Byte(0xC9).Get(),
         {r[0]},
         10,
         5,
         0},
        {"duplicates byte missing",
         header(2, 10, 5).Profile(r[0]).Profile(r[1]).Get(),
         {r[0], r[1]},
         10,
         5,
         0},
        {"profile type id 0",
         header(3, 10, 5).Profile(r[0]).Profile(r[1], 0).Profile(r[2]).Byte(0).Get(),
         {r[0]},
         10,
         5,
         0},
        {"profile type id 200",
         header(2, 10, 5).Profile(r[0]).Profile(r[1], 200).Byte(0).Get(),
         {r[0]},
         10,
         5,
         0},
        {"negative count",
         header(-1, 10, 5).Profile(r[0]).Profile(r[1]).Byte(1).Get(),
         {r[0], r[1]},
         10,
         5,
         0},
        {"count -32768", header(-32768, 10, 5).Profile(r[0]).Byte(0).Get(), {r[0]}, 10, 5, 0},
        {"count above 16380",
         header(16381, 10, 5).Profile(r[0]).Profile(r[1]).Profile(r[2]).Byte(0).Get(), r, 10, 5, 0},
        {"growth step 0",
         header(2, 10, 0).Profile(r[0]).Profile(r[1]).Byte(1).Get(),
         {r[0], r[1]},
         10,
         5,
         1},
        {"growth step negative", header(1, 10, -3).Profile(r[0]).Byte(0).Get(), {r[0]}, 10, 5, 0},
        {"one trailing byte",
         header(1, 10, 5).Profile(r[0]).Byte(1).Byte(0).Get(),
         {r[0]},
         10,
         5,
         0},
        {"a profile behind the duplicates byte",
         header(1, 10, 5).Profile(r[0]).Byte(0).Profile(r[1]).Get(),
         {r[0]},
         10,
         5,
         0},
        {"count 0 followed by a profile",
         header(0, 10, 5).Profile(r[0]).Byte(0).Get(),
         {},
         10,
         5,
         0},
        {"capacity below the profiles read",
         header(5, 1, 5).Profile(r[0]).Profile(r[1]).Get(),
         {r[0], r[1]},
         2,
         5,
         0},
    };
    for (const TLoadCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto profiles = ExpectLoadsAs(File, c, TOutcome::Damaged);

        // What was kept is written as a well-formed file.
        ASSERT_TRUE(SaveProfileFile(*profiles, File));
        // The new header describes what was kept, not what was promised: a file with count 5,
        // capacity 1 and two profiles is written with count 2 and capacity 2.
        EXPECT_EQ(ReadBytes(File),
                  WellFormedFile(c.Records, c.Capacity, c.GrowthStep, c.AllowDuplicates));
    }
}

// The file is complete and its count is true, but one above the limit. The loader keeps the first
// MaxCount profiles, reports damage because one is left out, and must not grow past the limit.
TEST_F(ProfileFileTest, CountAboveTheLimitLoadsAtMostTheLimit) {
    const std::vector<TProfileRecord> records = RandomRecords(TProfileCollection::MaxCount + 1);
    WriteBytes(File, WellFormedFile(records, 16380));
    TLoadReport report;
    const auto profiles = LoadProfileFile(File, &report);
    EXPECT_EQ(report.Outcome, TOutcome::Damaged);
    EXPECT_EQ(report.ProfilesRead, TProfileCollection::MaxCount);
    ASSERT_EQ(profiles->ProfileCount(), TProfileCollection::MaxCount);
    // The last profile kept is the last one below the limit, so it was the surplus one at the end
    // that was dropped, not one at the front.
    EXPECT_EQ(RecordBytes(profiles->ProfileAt(TProfileCollection::MaxCount - 1).Data),
              RecordBytes(records[TProfileCollection::MaxCount - 1]));
}

// Damages and saves the same file three times. Each backup has to find a free name, ".bak" first
// and then ".bak.1" and ".bak.2", because an earlier backup may be the last copy of somebody's
// profiles.
TEST_F(ProfileFileTest, BackupKeepsEachDamagedFileAndNeverOverwritesAnEarlierOne) {
    const std::vector<TProfileRecord> r = RandomRecords(3, 7);
    // Three kinds of damage with different bytes, so a backup under the wrong name would be
    // noticed: a file cut inside its first profile, one that lacks a promised profile, and an
    // empty one.
    const TBytes damaged[] = {
        TFileBuilder().Header(3, 10, 5).Profile(r[0]).Cut(100).Get(),
        TFileBuilder().Header(2, 10, 5).Profile(r[1]).Get(),
        {},
    };
    const char* expectedNames[] = {"TESSIVAR.DB.bak", "TESSIVAR.DB.bak.1", "TESSIVAR.DB.bak.2"};
    for (std::size_t i = 0; i < std::size(damaged); ++i) {
        SCOPED_TRACE(i);
        WriteBytes(File, damaged[i]);
        ASSERT_EQ(::chmod(File.c_str(), 0640), 0);
        TLoadReport report;
        const auto profiles = LoadProfileFile(File, &report);
        ASSERT_EQ(report.Outcome, TOutcome::Damaged);
        const TSaveResult saved = SaveProfileFile(*profiles, File, {.BackUpExistingFirst = true});
        ASSERT_TRUE(saved) << saved.Error;
        EXPECT_EQ(saved.Backup, Dir / expectedNames[i]);
        // The backup's mode is the old file's less the bits the umask takes away: 0640 stays 0640
        // under 022 and becomes 0600 under 077. The replaced file keeps its full mode.
        EXPECT_EQ(ModeOf(saved.Backup), 0640 & ~CurrentUmask());
        EXPECT_EQ(ModeOf(File), 0640u);
        // The save has to leave a file that loads without damage, or the backup would be due again
        // at the next start.
        TLoadReport reloaded;
        LoadProfileFile(File, &reloaded);
        EXPECT_EQ(reloaded.Outcome, TOutcome::Loaded);
        // Goes over all the backups made so far in each round, so a later save that touched an
        // earlier one would be caught.
        for (std::size_t j = 0; j <= i; ++j) {
            EXPECT_EQ(ReadBytes(Dir / expectedNames[j]), damaged[j]) << expectedNames[j];
        }
    }
    // The data file and its three backups; a temporary file left behind would make it five.
    EXPECT_EQ(Dir.Names().size(), 4u);
}

// Asking for a backup is no error when there is nothing to back up: the save goes ahead and
// reports an empty path.
TEST_F(ProfileFileTest, BackupOfNoFileIsNoBackup) {
    const TSaveResult saved =
        SaveProfileFile(TProfileCollection(), File, {.BackUpExistingFirst = true});
    ASSERT_TRUE(saved) << saved.Error;
    EXPECT_TRUE(saved.Backup.empty());
    EXPECT_EQ(Dir.Names(), std::set<std::string>{ProfileFileName});
}

// A name may have 255 bytes on the usual Linux file systems. 253 fit, but 257 with ".bak" do not,
// so the backup fails, and without it the damaged file must not be replaced.
TEST_F(ProfileFileTest, SaveIsRefusedWhenTheBackupCannotBeMade) {
    // Room for the name, none for the name with ".bak", nor for a saving name.
    const fs::path file = Dir / std::string(253, 'D');
    const TBytes damaged = TFileBuilder().Header(1, 10, 5).Get();
    WriteBytes(file, damaged);
    const TSaveResult saved =
        SaveProfileFile(TProfileCollection(), file, {.BackUpExistingFirst = true});
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.Error.Code, SystemError(ENAMETOOLONG)) << saved.Error;
    EXPECT_TRUE(saved.Backup.empty());
    EXPECT_EQ(ReadBytes(file), damaged);
    // The one entry is the damaged file itself, so the failed attempt left nothing beside it.
    EXPECT_EQ(Dir.Names().size(), 1u);
}

// Root may write any file, so the bits decide, not open().
TEST_F(ProfileFileTest, FileWithoutWriteBitsIsReadOnlyForEveryone) {
    const TBytes file = WellFormedFile(RandomRecords(2), 10);
    // 0555 shows that execute bits do not count as write bits, and 0000 that a file nobody may
    // read gets the same answer as one that can be read.
    for (const mode_t mode : {0444, 0400, 0555, 0000}) {
        SCOPED_TRACE(mode);
        // Writing over the file works for an ordinary user because the round before ended by
        // giving the write bits back.
        WriteBytes(File, file);
        ASSERT_EQ(::chmod(File.c_str(), mode), 0);

        TLoadReport report;
        // Set to another outcome first, so a load that forgot to fill the report would fail the
        // check.
        report.Outcome = TOutcome::Loaded;
        const auto profiles = LoadProfileFile(File, &report);
        EXPECT_EQ(report.Outcome, TOutcome::ReadOnly);
        EXPECT_EQ(report.ReadOnlyReason.Code, ProblemError(TFileProblem::ReadOnlyFile));
        EXPECT_EQ(profiles->ProfileCount(), 0);
        EXPECT_EQ(profiles->Capacity(), 10);

        // Asking for a backup must not open a way round the refusal, nor leave a backup of a file
        // that was not replaced. The names are compared after both saves.
        for (const bool backUp : {false, true}) {
            const TSaveResult saved =
                SaveProfileFile(TProfileCollection(), File, {.BackUpExistingFirst = backUp});
            EXPECT_FALSE(saved);
            EXPECT_EQ(saved.Error, (TFileError{TFileOperation::Save, File,
                                               ProblemError(TFileProblem::ReadOnlyFile)}));
        }
        EXPECT_EQ(ModeOf(File), mode);
        EXPECT_EQ(Dir.Names(), std::set<std::string>{ProfileFileName});
        // Read back with the bits restored, so that a mode-0000 file is checked by any user.
        ASSERT_EQ(::chmod(File.c_str(), 0644), 0);
        EXPECT_EQ(ReadBytes(File), file);
    }
}

// What another user gets from the file: the load's outcome and reason, and
// the save's reason; run in a child that has become that user for good.
std::string LoadAndSaveAs(uid_t uid, gid_t gid, const fs::path& file) {
    // RunInChild sets this through the reference; the text it returns counts only if the child
    // came to a normal end.
    bool exited = false;
    const std::string said = RunInChild(
        [&]() -> std::string {
            // The order is needed: once setuid has given up root, the process may no longer change
            // its groups. Dropping the supplementary groups first keeps root's own from granting
            // access.
            if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) {
                return "cannot become the user";
            }
            TLoadReport report;
            const auto profiles = LoadProfileFile(file, &report);
            // Differs from what is on disk, so a save that got through would show in the file's
            // bytes.
            TProfileCollection changed;
            changed.AddProfile(MakeProfile(MakeRecord("Bob", 1, "2", "2", "1970")));
            const TSaveResult saved = SaveProfileFile(changed, file, {.BackUpExistingFirst = true});
            // Only text comes back from the child, so an error is written as operation number,
            // path and error code, which the parent can build for itself and compare.
            const auto said = [](const TFileError& error) {
                return std::to_string(static_cast<int>(error.Operation)) + " " +
                       error.Path.string() + " " + std::to_string(error.Code.value());
            };
            return (report.Outcome == TOutcome::ReadOnly ? "read-only: " : "other: ") +
                   said(report.ReadOnlyReason) + ", " + std::to_string(profiles->ProfileCount()) +
                   " profiles; " + (saved ? std::string("saved") : said(saved.Error));
        },
        exited);
    EXPECT_TRUE(exited);
    return said;
}

// In a folder of the user's own, a file this user may not write is read-only:
// it loads empty, and the save, which could rename over it, is refused before
// anything is written; bytes, owner and mode stay.
TEST_F(ProfileFileTest, FileThisUserCannotWriteIsReadOnlyInTheirOwnFolder) {
    const passwd* nobody = ::getpwnam("nobody");
    // The ids are copied before the next getpwnam, which may overwrite the entry that nobody
    // points to. From then on that pointer is good just for the null test.
    const uid_t runnerUid = nobody != nullptr ? nobody->pw_uid : 0;
    const gid_t runnerGid = nobody != nullptr ? nobody->pw_gid : 0;
    const passwd* daemon = ::getpwnam("daemon");
    // Giving files away and becoming another user both take root, so without it the test is
    // skipped, not failed.
    if (::geteuid() != 0 || nobody == nullptr || daemon == nullptr) {
        GTEST_SKIP() << "needs root, and the users nobody and daemon, to give the folder and the "
                        "file to different users";
    }
    // The runner can read the first file but not the second. Both must give the same answer,
    // because it is the missing right to write that decides.
    const struct Case {
        const char* Name;
        uid_t Owner;
        gid_t Group;
        mode_t Mode;
    } cases[] = {
        {"root's 0644 file", 0, 0, 0644},
        {"another user's 0600 file", daemon->pw_uid, daemon->pw_gid, 0600},
    };
    // The child has to pass through the temporary folder to reach the file, and the other users
    // need the search bit for that.
    ASSERT_EQ(::chmod(Dir.Get().c_str(), 0755), 0);
    const TBytes file = WellFormedFile(RandomRecords(4), 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path folder = Dir / "folder";
        fs::remove_all(folder);
        fs::create_directory(folder);
        // Owning the folder lets the runner rename a new file over one they may not write. The
        // refusal therefore cannot be left to the file system.
        ASSERT_EQ(::chown(folder.c_str(), runnerUid, runnerGid), 0);
        const fs::path data = folder / ProfileFileName;
        WriteBytes(data, file);
        ASSERT_EQ(::chown(data.c_str(), c.Owner, c.Group), 0);
        ASSERT_EQ(::chmod(data.c_str(), c.Mode), 0);
        struct stat before {};
        ASSERT_EQ(::stat(data.c_str(), &before), 0);

        const std::string denied = " " + data.string() + " " + std::to_string(EACCES);
        // The load names opening as the step that failed and the save names itself, both with the
        // same path and EACCES; no profile is loaded.
        EXPECT_EQ(LoadAndSaveAs(runnerUid, runnerGid, data),
                  "read-only: " + std::to_string(static_cast<int>(TFileOperation::Open)) + denied +
                      ", 0 profiles; " + std::to_string(static_cast<int>(TFileOperation::Save)) +
                      denied);
        struct stat after {};
        ASSERT_EQ(::stat(data.c_str(), &after), 0);
        // The same inode number means the same file. One renamed into place could have equal bytes
        // but would have another number.
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, c.Owner);
        EXPECT_EQ(after.st_gid, c.Group);
        EXPECT_EQ(after.st_mode & 07777, c.Mode);
        EXPECT_EQ(ReadBytes(data), file);
        // The entry found must be the data file, and the count below makes it the sole one, so
        // neither a backup nor a temporary file was made.
        EXPECT_EQ(fs::directory_iterator(folder)->path(), data);
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

// A directory can be neither loaded nor replaced, so it counts as read-only with the system's own
// reason, EISDIR, and not as a missing file that a save might create.
TEST_F(ProfileFileTest, DirectoryInThePlaceOfTheFileIsLeftAlone) {
    ASSERT_TRUE(fs::create_directory(File));
    // Something inside lets the end of the test show that the directory was neither emptied nor
    // moved aside for a backup.
    WriteBytes(File / "inside", {1, 2, 3});
    TLoadReport report;
    const auto profiles = LoadProfileFile(File, &report);
    EXPECT_EQ(report.Outcome, TOutcome::ReadOnly);
    EXPECT_EQ(report.ReadOnlyReason.Code, SystemError(EISDIR));
    EXPECT_EQ(profiles->ProfileCount(), 0);

    for (const bool backUp : {false, true}) {
        const TSaveResult saved =
            SaveProfileFile(TProfileCollection(), File, {.BackUpExistingFirst = backUp});
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.Error, (TFileError{TFileOperation::Save, File, SystemError(EISDIR)}));
    }
    EXPECT_TRUE(fs::is_directory(File));
    EXPECT_EQ(ReadBytes(File / "inside"), (TBytes{1, 2, 3}));
    EXPECT_EQ(Dir.Names(), std::set<std::string>{ProfileFileName});
}

// A pipe would block a reader waiting for bytes that never come.
TEST_F(ProfileFileTest, PipeInThePlaceOfTheFileIsNeitherReadNorReplaced) {
    ASSERT_EQ(::mkfifo(File.c_str(), 0644), 0);
    TLoadReport report;
    // Nobody has the pipe open for writing, so a load that opened it in the plain way would hang
    // here instead of failing.
    EXPECT_EQ(LoadProfileFile(File, &report)->ProfileCount(), 0);
    EXPECT_EQ(report.Outcome, TOutcome::ReadOnly);
    EXPECT_EQ(report.ReadOnlyReason.Code, ProblemError(TFileProblem::NotRegularFile));
    const TSaveResult saved = SaveProfileFile(TProfileCollection(), File);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.Error,
              (TFileError{TFileOperation::Save, File, ProblemError(TFileProblem::NotRegularFile)}));
    EXPECT_TRUE(fs::is_fifo(File));
    EXPECT_EQ(Dir.Names(), std::set<std::string>{ProfileFileName});
}

// To the load both paths are just files that do not exist. The save is what finds the reason: a
// plain file where a folder should be, or no folder at all. It must not create the folder.
TEST_F(ProfileFileTest, FileWhoseDirectoryCannotHoldItIsNotSaved) {
    WriteBytes(Dir / "plain", {7});
    const struct Case {
        fs::path File;
        int Why;
    } cases[] = {
        {Dir / "plain" / ProfileFileName, ENOTDIR},
        {Dir / "absent" / ProfileFileName, ENOENT},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.File);
        TLoadReport report;
        EXPECT_EQ(LoadProfileFile(c.File, &report)->ProfileCount(), 0);
        EXPECT_EQ(report.Outcome, TOutcome::Missing);
        const TSaveResult saved = SaveProfileFile(TProfileCollection(), c.File);
        EXPECT_FALSE(saved);
        EXPECT_EQ(saved.Error.Code, SystemError(c.Why)) << saved.Error;
        EXPECT_EQ(Dir.Names(), std::set<std::string>{"plain"});
        EXPECT_EQ(ReadBytes(Dir / "plain"), TBytes{7});
    }
}

// A save goes through the link to the file it names. Renaming onto the link itself would turn it
// into a plain file and leave the real one with old contents.
TEST_F(ProfileFileTest, SymbolicLinkStaysAndTheFileItNamesIsReplaced) {
    const fs::path data = Dir / "data";
    fs::create_directory(data);
    const TBytes oldFile = WellFormedFile(RandomRecords(1, 1), 10);
    const TBytes newFile = WellFormedFile(RandomRecords(2, 50), 10);
    const struct Case {
        const char* Name;
        // A relative target counts from the folder of its own link: "real.db" in the chain means
        // the one in data. A list is needed because the chain has two links.
        std::vector<std::pair<fs::path, fs::path>> Links; // link, what it names
        fs::path Real;
        bool Exists;
    } cases[] = {
        {"relative", {{File, "data/real.db"}}, data / "real.db", true},
        {"absolute", {{File, data / "real.db"}}, data / "real.db", true},
        {"chain", {{File, "data/link"}, {data / "link", "real.db"}}, data / "real.db", true},
        {"dangling", {{File, "data/new.db"}}, data / "new.db", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const auto& [link, target] : c.Links) {
            fs::create_symlink(target, link);
        }
        if (c.Exists) {
            WriteBytes(c.Real, oldFile);
            // 0604 is an unusual mode, so finding it again after the save shows that it was taken
            // from the old file and not from a default.
            ASSERT_EQ(::chmod(c.Real.c_str(), 0604), 0);
            EXPECT_EQ(RecordsOf(*LoadProfileFile(File)).size(), 1u);
        }
        // The constructor keeps the list in the order given, so the saved bytes can equal newFile.
        // AddProfile would have placed each record by its key. Capacity, growth step and
        // duplicates byte match that file as well.
        const auto profiles = std::make_unique<TProfileCollection>(
            [&] {
                std::vector<std::unique_ptr<TProfile>> list;
                for (const TProfileRecord& record : RandomRecords(2, 50)) {
                    list.push_back(MakeProfile(record));
                }
                return list;
            }(),
            10, 5, 0);
        const TSaveResult saved =
            SaveProfileFile(*profiles, File, {.BackUpExistingFirst = c.Exists});
        ASSERT_TRUE(saved) << saved.Error;
        // The links must still be links and still name the same targets, spelled as before.
        for (const auto& [link, target] : c.Links) {
            ASSERT_TRUE(fs::is_symlink(link));
            EXPECT_EQ(fs::read_symlink(link), target);
        }
        EXPECT_EQ(ReadBytes(c.Real), newFile);
        if (c.Exists) {
            EXPECT_EQ(ModeOf(c.Real), 0604u);
            // The backup lies beside the real file and takes its name, data/real.db.bak, not that
            // of the link.
            fs::path backup = c.Real;
            backup += ".bak";
            EXPECT_EQ(saved.Backup, backup);
            EXPECT_EQ(ReadBytes(backup), oldFile);
            fs::remove(backup);
        }
        EXPECT_EQ(Dir.Names(), (std::set<std::string>{"TESSIVAR.DB", "data"}));
        // Removes file and links so that the next case can create its own under the same names.
        // What is left in data after that could only be a forgotten temporary file.
        fs::remove(c.Real);
        for (const auto& [link, target] : c.Links) {
            fs::remove(link);
        }
        EXPECT_TRUE(fs::is_empty(data));
    }
}

// The link names itself, so following it never reaches a file. The load has to report the loop as
// read-only and not as a missing file, or a save would take the name for free.
TEST_F(ProfileFileTest, LinkLoopIsNotFollowedForever) {
    fs::create_symlink(ProfileFileName, File);
    TLoadReport report;
    EXPECT_EQ(LoadProfileFile(File, &report)->ProfileCount(), 0);
    EXPECT_EQ(report.Outcome, TOutcome::ReadOnly);
    EXPECT_EQ(report.ReadOnlyReason.Code, SystemError(ELOOP));
    const TSaveResult saved = SaveProfileFile(TProfileCollection(), File);
    EXPECT_FALSE(saved);
    EXPECT_EQ(saved.Error.Code, SystemError(ELOOP)) << saved.Error;
    EXPECT_TRUE(fs::is_symlink(File));
}

TEST_F(ProfileFileTest, ReplacedFileKeepsItsModeAndNewOneGetsWhatCreatWouldGive) {
    // The umask belongs to the whole process, so the old one is kept here and put back at the end.
    // With 0 in between, the modes set up by the test are exact.
    const mode_t oldMask = ::umask(0);
    // A new file gets 0666 less the umask, so 027 gives 0640. An existing file keeps its mode
    // whatever the mask: 0664 stays 0664 under 077.
    const struct Case {
        mode_t Umask, Existing, Expected; // Existing 0: no file before the save
    } cases[] = {
        {022, 0, 0644},    {027, 0, 0640},    {0, 0, 0666},      {077, 0, 0600},
        {022, 0606, 0606}, {077, 0664, 0664}, {022, 0200, 0200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.Umask << " " << c.Existing);
        fs::remove(File);
        if (c.Existing != 0) {
            WriteBytes(File, WellFormedFile({}, 10));
            ASSERT_EQ(::chmod(File.c_str(), c.Existing), 0);
        }
        ::umask(c.Umask);
        const TSaveResult saved = SaveProfileFile(TProfileCollection(), File);
        ::umask(0);
        // A file only root may read as well as write is read-only for others.
        const bool openable = c.Existing == 0 || (c.Existing & 0600) == 0600 || ::geteuid() == 0;
        // The outcome depends on who runs the test: for the file with mode 0200 root saves, while
        // an ordinary user is refused with EACCES because its owner may not read it.
        ASSERT_EQ(static_cast<bool>(saved), openable) << saved.Error;
        if (!openable) {
            EXPECT_EQ(saved.Error, (TFileError{TFileOperation::Save, File, SystemError(EACCES)}));
        }
        // Holds in both outcomes: a refused save leaves the mode alone just as a successful one
        // restores it.
        EXPECT_EQ(ModeOf(File), c.Expected);
    }
    ::umask(oldMask);
}

// In a folder two users share (setgid, group-writable), one user's link named
// TESSIVAR.DB is no way into the other's files: for the other it is a
// read-only file, never read or written through, and the start-up says why.
TEST_F(ProfileFileTest, AnotherUsersLinkInASharedFolderIsNotFollowed) {
    // Copied at once: getpwnam gives the same buffer each time.
    struct TUser {
        uid_t Uid;
        gid_t Gid;
    };
    // Returns a copy of the two ids or nothing, so the second lookup cannot change what the first
    // one gave.
    const auto userNamed = [](const char* name) -> std::optional<TUser> {
        const passwd* user = ::getpwnam(name);
        return user != nullptr ? std::optional(TUser{user->pw_uid, user->pw_gid}) : std::nullopt;
    };
    const std::optional<TUser> victim = userNamed("daemon");
    const std::optional<TUser> other = userNamed("nobody");
    const group* shared = ::getgrnam("users");
    if (::geteuid() != 0 || !victim || !other || shared == nullptr) {
        GTEST_SKIP() << "needs root, the users daemon and nobody and the group users, for two "
                        "users who share a folder";
    }
    ASSERT_EQ(::chmod(Dir.Get().c_str(), 0755), 0);
    const fs::path folder = Dir / "shared";
    const fs::path privateFolder = Dir / "private";
    fs::create_directory(folder);
    fs::create_directory(privateFolder);
    ASSERT_EQ(::chown(folder.c_str(), 0, shared->gr_gid), 0);
    // Group-writable lets both users add names, and setgid hands the folder's group to new
    // entries. Linux itself guards links in sticky, world-writable folders; this is not one, so
    // the refusal has to come from the loading and saving code.
    ASSERT_EQ(::chmod(folder.c_str(), 02775), 0);
    ASSERT_EQ(::chown(privateFolder.c_str(), victim->Uid, victim->Gid), 0);
    ASSERT_EQ(::chmod(privateFolder.c_str(), 0700), 0);
    const fs::path important = privateFolder / "important.txt";
    const TBytes kept = {'k', 'e', 'e', 'p'};
    WriteBytes(important, kept);
    // The victim owns this file and may write it, so file permissions would not stop a save that
    // followed the link.
    ASSERT_EQ(::chown(important.c_str(), victim->Uid, victim->Gid), 0);
    const fs::path data = folder / ProfileFileName;

    // Does the work in a child that has become the given user, with the shared group as its one
    // supplementary group. Groups are set before the user id, since the right to change them goes
    // with root.
    const auto as = [&](const TUser& user, const std::function<std::string()>& work) {
        bool exited = false;
        const std::string said = RunInChild(
            [&]() -> std::string {
                const gid_t groups[] = {shared->gr_gid};
                if (::setgroups(1, groups) != 0 || ::setgid(user.Gid) != 0 ||
                    ::setuid(user.Uid) != 0) {
                    return "cannot become the user";
                }
                return work();
            },
            exited);
        EXPECT_TRUE(exited);
        return said;
    };
    // The link is made by the other user and so belongs to them; that ownership sets it apart from
    // a link the victim might have placed there.
    EXPECT_EQ(as(*other,
                 [&]() -> std::string {
                     return ::symlink(important.c_str(), data.c_str()) == 0 ? "linked"
                                                                            : "cannot link";
                 }),
              "linked");
    EXPECT_EQ(
        as(*victim,
           [&]() -> std::string {
               TLoadReport report;
               const auto profiles = LoadProfileFile(data, &report);
               TProfileCollection changed;
               // One profile makes the new contents differ from the old, so a write through the
               // link would be seen in important.txt.
               changed.AddProfile(MakeProfile(MakeRecord("Bob", 1, "2", "2", "1970")));
               const TSaveResult saved = SaveProfileFile(changed, data, {}, report.Stamp);
               // Load and save must both give the link as their reason; a refusal for some other
               // cause would not show that the owner was looked at.
               const bool untrusted =
                   report.ReadOnlyReason == TFileError{TFileOperation::FollowLink, data,
                                                       ProblemError(TFileProblem::UntrustedLink)} &&
                   saved.Error.Code == ProblemError(TFileProblem::UntrustedLink);
               return std::string(report.Outcome == TOutcome::ReadOnly ? "read-only" : "other") +
                      (untrusted ? ", another user's link" : ", some other reason") +
                      (saved ? ", saved" : ", not saved");
           }),
        "read-only, another user's link, not saved");
    // Checked by the parent, which is root and can look into the private folder. The counts below
    // also rule out a temporary file or backup in either folder.
    EXPECT_EQ(ReadBytes(important), kept);
    EXPECT_TRUE(fs::is_symlink(data));
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_EQ(std::distance(fs::directory_iterator(privateFolder), fs::directory_iterator()), 1);
}

// Root saving in another user's folder leaves the file that user's, with its
// group and mode, so that its owner's next start can still write it.
TEST_F(ProfileFileTest, SaveKeepsTheReplacedFilesOwnerGroupAndMode) {
    const passwd* daemon = ::getpwnam("daemon");
    const group* groupOfOthers = ::getgrnam("nogroup");
    if (::geteuid() != 0 || daemon == nullptr || groupOfOthers == nullptr) {
        GTEST_SKIP() << "needs root, the user daemon and the group nogroup, to save a file "
                        "another user owns";
    }
    // All three modes let the owner write, and they differ in what group and others may do, so a
    // fixed default could not satisfy them all.
    for (const mode_t mode : {0640, 0604, 0660}) {
        SCOPED_TRACE(mode);
        WriteBytes(File, WellFormedFile(RandomRecords(1), 10));
        ASSERT_EQ(::chown(File.c_str(), daemon->pw_uid, groupOfOthers->gr_gid), 0);
        ASSERT_EQ(::chmod(File.c_str(), mode), 0);
        // The replacement is created by root and would belong to root. Owner, group and mode have
        // to be carried over from the file it replaces.
        const TSaveResult saved = SaveProfileFile(TProfileCollection(), File);
        ASSERT_TRUE(saved) << saved.Error;
        struct stat after {};
        ASSERT_EQ(::stat(File.c_str(), &after), 0);
        EXPECT_EQ(after.st_uid, daemon->pw_uid);
        EXPECT_EQ(after.st_gid, groupOfOthers->gr_gid);
        EXPECT_EQ(after.st_mode & 07777, mode);
        // Shows that the file was really replaced: the one profile is gone and the empty
        // collection is in its place.
        EXPECT_EQ(ReadBytes(File), WellFormedFile({}, 10));
    }
}

// An edit of one profile keeps the file's size; a program that writes it in
// place and puts the modification time back, as `cp -p` and `rsync -t
// --inplace` do, still changes the change time.
TEST_F(ProfileFileTest, SameSizeRewriteWithTheTimePutBackIsKept) {
    // Two profiles each make both files the same length, and their seeds do not overlap, so they
    // differ in content but not in size.
    const TBytes mine = WellFormedFile(RandomRecords(2, 3), 10);
    const TBytes other = WellFormedFile(RandomRecords(2, 30), 10);
    WriteBytes(File, mine);
    TLoadReport loaded;
    const auto profiles = LoadProfileFile(File, &loaded);
    {
        // Opened without O_TRUNC and overwritten from the start, the file keeps its inode and its
        // length.
        const int fd = ::open(File.c_str(), O_WRONLY | O_CLOEXEC);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::pwrite(fd, other.data(), other.size(), 0), static_cast<ssize_t>(other.size()));
        // The first entry is the access time, the second the modification time; both get the
        // modification time the load saw.
        const timespec times[2] = {
            {loaded.Stamp.ModifiedSeconds, loaded.Stamp.ModifiedNanoseconds},
            {loaded.Stamp.ModifiedSeconds, loaded.Stamp.ModifiedNanoseconds}};
        // Setting the times updates the change time, and no call sets that one to a chosen value.
        // It is the trace that remains.
        ASSERT_EQ(::futimens(fd, times), 0);
        ::close(fd);
    }
    // The stamp from the load is what the save compares the present file with; with size, inode
    // and modification time equal, the change time must decide.
    const TSaveResult saved = SaveProfileFile(*profiles, File, {}, loaded.Stamp);
    ASSERT_TRUE(saved) << saved.Error;
    EXPECT_TRUE(saved.KeptChangedFile);
    EXPECT_EQ(ReadBytes(saved.Backup), other);
    EXPECT_EQ(ReadBytes(File), mine);
}

// Saves without giving a path, so the file must appear under its default name in the current
// folder. The bare name has no folder part, and saving, loading and backing up must all cope with
// that.
TEST_F(ProfileFileTest, DefaultNameIsInTheCurrentDirectory) {
    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is changed just for the calls under
    // test.
    fs::current_path(Dir.Get());
    TProfileCollection profiles;
    profiles.AddProfile(MakeProfile(MakeRecord("Ann", 0, "1", "1", "2000")));
    const TSaveResult saved = SaveProfileFile(profiles);
    TLoadReport report;
    const auto loaded = LoadProfileFile(ProfileFileName, &report);
    const TSaveResult backedUp =
        SaveProfileFile(*loaded, ProfileFileName, {.BackUpExistingFirst = true});
    // Goes back before the first ASSERT, which would leave the test early and strand later tests
    // in a folder that is about to be removed.
    fs::current_path(before);

    ASSERT_TRUE(saved) << saved.Error;
    EXPECT_EQ(report.Outcome, TOutcome::Loaded);
    EXPECT_EQ(RecordsOf(*loaded), RecordsOf(profiles));
    ASSERT_TRUE(backedUp) << backedUp.Error;
    // A relative path gives a relative backup path, without the folder added.
    EXPECT_EQ(backedUp.Backup, fs::path("TESSIVAR.DB.bak"));
    // Nothing changed between load and second save, so the backup and the file that replaced it
    // have the same bytes.
    EXPECT_EQ(ReadBytes(Dir / "TESSIVAR.DB.bak"), ReadBytes(File));
}

} // namespace
} // namespace tessivar
