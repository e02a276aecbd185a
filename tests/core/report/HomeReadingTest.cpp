// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/HomeReading.h"

#include "tests/support/core/RecordBuilder.h"
#include "tests/support/core/SourceWords.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessivar {
namespace {

// Checks the home reading that ComposeHomeReading makes from a home's name, its door bearing in
// tenths of a degree and the records of the people living there. The reading carries titles, a
// heading, lines of text and eight compass sectors, and SourceWords turns its phrases into plain
// strings to compare. The same three people, two with charts in opposite groups and one without a
// chart, serve several tests, so changing a birth date changes the expected texts in many places.
std::vector<std::string> LinesOf(const THomeReading& reading) {
    std::vector<std::string> lines;
    for (const TPhrase& line : reading.Lines) {
        lines.push_back(SourceWords(line));
    }
    return lines;
}

// Kua 2 (Kun, West); a man born in 1999 has kua 1 (Kan, East); a man born in
// 2999 kua 0.
const TProfileRecord Ann = MakeRecord("Ann Kivu", 0, "1", "1", "1960");
const TProfileRecord Zevo = MakeRecord("Zevo Dodo", 1, "5", "3", "1999");
const TProfileRecord Zed = MakeRecord("Zed", 1, "1", "7", "2999");

TEST(HomeReading, SaysTheHouseThenEachPersonsGroupAndDoor) {
    struct Case {
        const char* What;
        // Tenths of a degree: 450 is 45.0 and 225 is 22.5.
        int Tenths;
        // Each person with a chart adds two lines, the group and the door; one with kua 0 adds a
        // single line and no door rating. With nobody listed, just the lines on the house remain.
        std::vector<TProfileRecord> People;
        std::vector<std::string> Lines;
    };
    // A sector is 45 degrees wide around its direction, so North East begins at 22.5, and that
    // edge itself belongs to it. 20.0 lies 2.5 degrees before the edge and 22.5 lies on it, so
    // both rows get the extra line naming the neighbour. 45.0 and 180.0 are sector centres, far
    // from an edge, and get none. The house sits opposite the way it faces (45 + 180 = 225, South
    // West), and its kua goes with the sitting side.
    const Case cases[] = {
        {"one person of the house's group",
         450,
         {Ann},
         {"The house faces North East and sits South West: a Kun (2) house of the West group.",
          "Ann Kivu, Female, 1 Jan 1960: West group, as the house.",
          "The main door faces North East: Prosperity, good."}},
        {"one person of the other group",
         450,
         {Zevo},
         {"The house faces North East and sits South West: a Kun (2) house of the West group.",
          "Zevo Dodo, Male, 5 Mar 1999: East group; the house is of the West group.",
          "The main door faces North East: Spook, bad."}},
        {"an East house and an East person",
         1800,
         {Zevo},
         {"The house faces South and sits North: a Kan (1) house of the East group.",
          "Zevo Dodo, Male, 5 Mar 1999: East group, as the house.",
          "The main door faces South: Longevity, good."}},
        {"a household, one without a chart",
         450,
         {Ann, Zevo, Zed},
         {"The house faces North East and sits South West: a Kun (2) house of the West group.",
          "Ann Kivu, Female, 1 Jan 1960: West group, as the house.",
          "The main door faces North East: Prosperity, good.",
          "Zevo Dodo, Male, 5 Mar 1999: East group; the house is of the West group.",
          "The main door faces North East: Spook, bad.",
          "Zed, Male, 1 Jul 2999: no chart (kua 0), so no group."}},
        {"within 3 degrees of the next sector",
         200,
         {},
         {"The house faces North and sits South: a Li (9) house of the East group.",
          "The bearing is within 3 degrees of North East: facing North East, the house would "
          "sit South West, a Kun (2) house of the West group."}},
        {"on the edge, within 3 degrees of the one before",
         225,
         {},
         {"The house faces North East and sits South West: a Kun (2) house of the West group.",
          "The bearing is within 3 degrees of North: facing North, the house would sit South, "
          "a Li (9) house of the East group."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(LinesOf(ComposeHomeReading("Flat", c.Tenths, c.People)), c.Lines);
    }
}

TEST(HomeReading, NamesTheHomeAndItsBearing) {
    // 455 tenths must print as 45.5. The two bytes of the accented letter must come through
    // unchanged in both the document title and the heading.
    const THomeReading reading = ComposeHomeReading("Flat \xC3\xA9", 455, {});
    EXPECT_EQ(SourceWords(reading.Title), "Home Reading");
    EXPECT_EQ(SourceWords(reading.DocumentTitle), "Home Reading: Flat \xC3\xA9");
    EXPECT_EQ(SourceWords(reading.Heading),
              "Flat \xC3\xA9: main door facing 45.5 degrees (magnetic)");
}

TEST(HomeReading, AHomeWithoutANameIsNamedByItsBearing) {
    // Without a name the document title loses its colon as well, and the heading starts with a
    // capital. 3599 is the last tenth before the full circle and must not round up to 360.
    const THomeReading reading = ComposeHomeReading("", 3599, {});
    EXPECT_EQ(SourceWords(reading.DocumentTitle), "Home Reading");
    EXPECT_EQ(SourceWords(reading.Heading), "Main door facing 359.9 degrees (magnetic)");
}

// The UI decodes a record's bytes, Windows-1252 or UTF-8, as it decodes every field.
TEST(HomeReading, ARecordsNameComesAsItsBytes) {
    // The first name is a lone Windows-1252 byte, which is not valid UTF-8, and the second is
    // UTF-8; neither may be converted or replaced on the way.
    for (const char* name : {"Jos\xE9", "\xE7\x8E\x8B\xE8\x8A\xB3"}) {
        const TProfileRecord person = MakeRecord(name, 1, "1", "7", "1999");
        // A bearing of 0 faces North, which makes an East house, and a man born in 1999 is of the
        // East group too.
        const THomeReading reading = ComposeHomeReading("Flat", 0, std::vector{person});
        EXPECT_EQ(SourceWords(reading.Lines.at(1)),
                  std::string(name) + ", Male, 1 Jul 1999: East group, as the house.");
        EXPECT_EQ(SourceWords(reading.Sectors.at(0).Spoken),
                  "North: the house's Longevity sector; for " + std::string(name) +
                      ", Excellent, good.");
    }
}

TEST(HomeReading, SectorsRunClockwiseWithTheHousesKindAndTheTint) {
    const std::vector<TProfileRecord> household = {Ann, Zevo, Zed};
    // Ann has the kua of the house, so in this reading her rating names the same kind as the house
    // label in every sector.
    const THomeReading alone = ComposeHomeReading("Flat", 450, std::vector{Ann});
    const THomeReading together = ComposeHomeReading("Flat", 450, household);
    const THomeReading nobody = ComposeHomeReading("Flat", 450, {});
    struct Case {
        const char* Direction;
        int Degrees;
        const char* HouseLabel;
        TSectorTint Alone;
        const char* AloneLabel;
        TSectorTint Together;
        const char* TogetherLabel;
    };
    // The house and Ann have kua 2; Zevo kua 1; Zed is left out of the counts.
    const Case cases[] = {
        {"North", 0, "House: Death", TSectorTint::GoodForNone, "Death, bad",
         TSectorTint::GoodForSome, "good for 1 of 2"},
        {"North East", 45, "House: Prosperity", TSectorTint::GoodForAll, "Prosperity, good",
         TSectorTint::GoodForSome, "good for 1 of 2"},
        {"East", 90, "House: Disaster", TSectorTint::GoodForNone, "Disaster, bad",
         TSectorTint::GoodForSome, "good for 1 of 2"},
        {"South East", 135, "House: Spook", TSectorTint::GoodForNone, "Spook, bad",
         TSectorTint::GoodForSome, "good for 1 of 2"},
        {"South", 180, "House: Irritation", TSectorTint::GoodForNone, "Irritation, bad",
         TSectorTint::GoodForSome, "good for 1 of 2"},
        {"South West", 225, "House: Excellent", TSectorTint::GoodForAll, "Excellent, good",
         TSectorTint::GoodForSome, "good for 1 of 2"},
        {"West", 270, "House: Health", TSectorTint::GoodForAll, "Health, good",
         TSectorTint::GoodForSome, "good for 1 of 2"},
        {"North West", 315, "House: Longevity", TSectorTint::GoodForAll, "Longevity, good",
         TSectorTint::GoodForSome, "good for 1 of 2"},
    };
    // Stops the test here on a wrong count, because the loop below indexes eight sectors.
    ASSERT_EQ(alone.Sectors.size(), 8U);
    for (std::size_t at = 0; at < 8; ++at) {
        // Rows and sectors are paired by index, so the direction check also fixes the order: index
        // times 45 gives the degrees, from North at 0 to North West at 315.
        const Case& c = cases[at];
        SCOPED_TRACE(c.Direction);
        EXPECT_EQ(SourceWords(alone.Sectors[at].Direction), c.Direction);
        EXPECT_EQ(alone.Sectors[at].CompassDegrees, c.Degrees);
        EXPECT_EQ(SourceWords(alone.Sectors[at].HouseLabel), c.HouseLabel);
        EXPECT_EQ(alone.Sectors[at].Tint, c.Alone);
        EXPECT_EQ(SourceWords(alone.Sectors[at].RatingLabel), c.AloneLabel);
        EXPECT_EQ(together.Sectors[at].Tint, c.Together);
        EXPECT_EQ(SourceWords(together.Sectors[at].RatingLabel), c.TogetherLabel);
        // With nobody to rate for, a sector is Unrated with an empty label, which differs from
        // being good for none.
        EXPECT_EQ(nobody.Sectors[at].Tint, TSectorTint::Unrated);
        EXPECT_EQ(SourceWords(nobody.Sectors[at].RatingLabel), "");
    }
    // The spoken sentence has three forms: one person is named with the kind, several are given as
    // a count, and with nobody it ends after the house's sector.
    EXPECT_EQ(SourceWords(alone.Sectors[1].Spoken),
              "North East: the house's Prosperity sector; for Ann Kivu, Prosperity, good.");
    EXPECT_EQ(SourceWords(together.Sectors[0].Spoken),
              "North: the house's Death sector; good for 1 of 2 members.");
    EXPECT_EQ(SourceWords(nobody.Sectors[0].Spoken), "North: the house's Death sector.");
}

TEST(HomeReading, AHouseholdOfOneGroupIsGoodForAllOrNone) {
    // Kua 2 and kua 2 again: every direction is good for both or for neither.
    const std::vector<TProfileRecord> twins = {Ann, MakeRecord("Bea", 0, "1", "1", "1960")};
    // The loop runs over a member of a temporary reading. That works because Sectors is a data
    // member, which keeps the whole reading alive for the loop; before C++23, a function returning
    // a reference to it would not.
    for (const THomeSector& sector : ComposeHomeReading("Flat", 450, twins).Sectors) {
        // The house at 45.0 has kua 2 as both women do, so the kind of a sector for the house is
        // also its kind for them and decides the tint.
        EXPECT_EQ(sector.Tint, IsGoodSector(sector.HouseKind) ? TSectorTint::GoodForAll
                                                              : TSectorTint::GoodForNone);
    }
}

} // namespace
} // namespace tessivar
