// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/Reading.h"

#include "core/report/ReadingLayout.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/core/SourceWords.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessivar {
namespace {

// Checks the house and the numerology reading as composed from a single record: captions, texts,
// kinds, button places, and the order on paper. A reading holds its buttons in the order of the
// dialog, and PageOrder lists indexes into them for the pages. The place and size of the buttons
// come from a separate layout that is looked up by the reading's kind and must have as many places
// as the reading has buttons. House readings are also tried for a range of kua numbers and for a
// blank chart.
std::vector<std::string> Captions(const TReading& reading) {
    std::vector<std::string> captions;
    for (const TReadingButton& button : reading.Buttons) {
        captions.push_back(SourceWords(button.Caption));
    }
    return captions;
}

std::vector<std::string> CaptionsInPageOrder(const TReading& reading) {
    std::vector<std::string> captions;
    // PageOrder holds indexes, not captions. at() throws on one that is out of range, and the test
    // then fails instead of reading beyond the buttons.
    for (std::size_t index : reading.PageOrder) {
        captions.push_back(SourceWords(reading.Buttons.at(index).Caption));
    }
    return captions;
}

TEST(HouseReading, ComposesTheDialogsButtonsTextsAndTheirOrderOnPaper) {
    const TReading reading = ComposeHouseReading(MakeRecord("Zevo Dodo", 1, "5", "3", "1999"));
    EXPECT_EQ(reading.Kind, TReadingKind::House);
    EXPECT_EQ(SourceWords(reading.ListText), "Zevo Dodo, Male, 5 Mar 1999");
    EXPECT_EQ(reading.Name, "Zevo Dodo");
    EXPECT_EQ(SourceWords(reading.KuaLine), "Kua and trigram: Kan (1)");
    EXPECT_EQ(SourceWords(reading.Notice), "");
    EXPECT_EQ(SourceWords(reading.Instruction),
              "Click each of the above buttons to view the details for the sector.");
    EXPECT_EQ(ReadingLayoutOf(reading.Kind).Columns, 3);
    // Row by row from North West to South East, with the person's own kua in the middle at index
    // 4.
    EXPECT_EQ(Captions(reading),
              (std::vector<std::string>{"Irritation", "Excellent", "Spook", "Disaster", "Kan (1)",
                                        "Health", "Death", "Longevity", "Prosperity"}));
    // The answer first, then the eight sectors from North West to South East.
    EXPECT_EQ(CaptionsInPageOrder(reading),
              (std::vector<std::string>{"Kan (1)", "Irritation", "Excellent", "Spook", "Disaster",
                                        "Health", "Death", "Longevity", "Prosperity"}));
    std::vector<TSectorKind> kinds;
    for (const TReadingButton& button : reading.Buttons) {
        kinds.push_back(button.Kind);
    }
    // The numbers stand for kinds and are no ranking: Excellent is 4 and Prosperity 1, though
    // Excellent is the better. 5 marks the centre.
    EXPECT_EQ(kinds, (std::vector<TSectorKind>{8, 4, 7, 6, 5, 2, 9, 3, 1}));
    const TReadingButton& north = reading.Buttons.at(1);
    // The line ends and the dashes are part of what is fixed here. The placement tests find the
    // "Suitable for" words by that row of dashes.
    EXPECT_EQ(SourceWords(north.Text),
              "This is your Excellent sector.\r\n\r\nVery Good Sector! The Prime "
              "Location\r\n\r\nThis sector is ideal for vitality.\r\n\r\nSuitable "
              "for:-.\r\n---------------\r\nFront Door. beds and religious altars.\r\n");
    EXPECT_EQ(SourceWords(reading.Buttons.at(4).Text),
              "You belong to the Kan (1) kua group.\r\n\r\nYour most suitable house is a house "
              "with the main door facing North.");
    // Columns start at 70 and rows at 50, both 80 apart, which is also the size of a button, so
    // the buttons touch. Cell 5 is in column 2 of row 1: 70 + 2 * 80 = 230 across and 50 + 80 =
    // 130 down.
    const int places[9][2] = {{70, 50},   {150, 50}, {230, 50},  {70, 130}, {150, 130},
                              {230, 130}, {70, 210}, {150, 210}, {230, 210}};
    // This has to hold before the loop, which indexes the places by cell.
    ASSERT_EQ(ReadingLayoutOf(reading.Kind).ButtonPlaces.size(), reading.Buttons.size());
    for (std::size_t cell = 0; cell < 9; ++cell) {
        const TButtonPlace& button = ReadingLayoutOf(reading.Kind).ButtonPlaces[cell];
        EXPECT_EQ(button.X, places[cell][0]) << cell;
        EXPECT_EQ(button.Y, places[cell][1]) << cell;
        EXPECT_EQ(button.Width, 80);
        EXPECT_EQ(button.Height, 80);
    }
    EXPECT_EQ(SourceWords(reading.Buttons.at(0).Description), "North West");
    EXPECT_EQ(SourceWords(reading.Buttons.at(4).Description), "Centre: your kua");
}

struct TKuaCase {
    const char* Year;
    std::uint16_t Male;
    const char* Centre;
    // The full stop belongs to the text, because with a blank chart the sentence breaks off after
    // "facing " and has none.
    const char* Door;
};

// One profile for each rated kua, and one whose chart is blank.
const TKuaCase KuaCases[] = {
    {"1950", 0, "Kan (1)", "North."},
    {"1950", 1, "Kun (2)", "South West."},
    {"1952", 0, "Chen (3)", "East."},
    {"1951", 1, "Xun (4)", "South East."},
    {"1955", 0, "Qian (6)", "North West."},
    {"1956", 0, "Dui (7)", "West."},
    {"1954", 0, "Gen (8)", "North East."},
    {"1955", 1, "Li (9)", "South."},
    {"2999", 1, " (0)", ""},
};

TEST(HouseReading, EveryHeadingNamesItsOwnSectorAndTheCentreItsDoor) {
    for (const TKuaCase& kua : KuaCases) {
        SCOPED_TRACE(kua.Centre);
        const TReading reading =
            ComposeHouseReading(MakeRecord("Ola", kua.Male, "1", "1", kua.Year));
        EXPECT_EQ(SourceWords(reading.Buttons.at(4).Caption), kua.Centre);
        EXPECT_EQ(SourceWords(reading.Buttons.at(4).Text),
                  std::string("You belong to the ") + kua.Centre +
                      " kua group.\r\n\r\nYour most suitable house is a house with the main door "
                      "facing " +
                      kua.Door);
        // The centre, 4, is left out because its text begins differently and was compared just
        // above.
        for (std::size_t cell : {0, 1, 2, 3, 5, 6, 7, 8}) {
            const TReadingButton& button = reading.Buttons.at(cell);
            const std::string text = SourceWords(button.Text);
            // rfind with position 0 looks at the start alone, so this asks whether the text begins
            // with the heading. The name in it comes from the button's own caption, which catches
            // a text paired with the wrong sector.
            EXPECT_EQ(text.rfind("This is your " + SourceWords(button.Caption) + " sector.\r\n", 0),
                      0u)
                << text;
        }
    }
}

TEST(HouseReading, BlankChartHasBlankButtonsAndHeadingsWithoutDescription) {
    const TReading reading = ComposeHouseReading(MakeRecord("Bo Future", 1, "1", "1", "2999"));
    for (std::size_t cell : {0, 1, 2, 3, 5, 6, 7, 8}) {
        EXPECT_EQ(SourceWords(reading.Buttons.at(cell).Caption), "");
        // The two spaces are where the sector's name would stand; the frame of the sentence stays,
        // and no description follows it. The kua line below has the same gap before (0).
        EXPECT_EQ(SourceWords(reading.Buttons.at(cell).Text), "This is your  sector.\r\n");
    }
    EXPECT_EQ(SourceWords(reading.KuaLine), "Kua and trigram:  (0)");
}

TEST(NumerologyReading, TalentFirstThenLifeWithTheirCaptionsOnTop) {
    // The numbers can be worked out from the date, 29 9 1999: its digits add up to 2 + 9 + 9 + 1 +
    // 9 + 9 + 9 = 48, the talent number. 4 + 8 = 12 is the life number, and 1 + 2 = 3 is the
    // further step that the life text mentions.
    const TReading reading = ComposeNumerologyReading(MakeRecord("Ada Ruhe", 0, "29", "9", "1999"));
    EXPECT_EQ(reading.Kind, TReadingKind::Numerology);
    // A numerology reading has no kua, so this line is empty.
    EXPECT_EQ(SourceWords(reading.KuaLine), "");
    EXPECT_EQ(SourceWords(reading.Instruction),
              "Click each of the above buttons to view the details for the number.");
    EXPECT_EQ(Captions(reading),
              (std::vector<std::string>{"Talent Number: 48", "Life Number: 12"}));
    // There is no centre to bring forward, so paper and dialog share one order.
    EXPECT_EQ(CaptionsInPageOrder(reading), Captions(reading));
    EXPECT_EQ(SourceWords(reading.Buttons.at(0).Text),
              "Talent Number: 48\r\nThis is your Spirtual Talent Number.\r\n\r\nSpirtual Talent "
              "Number represents how mature you are in handling matters.\r\n\r\nThe larger the "
              "number the more mature you are inhandling matters.");
    EXPECT_EQ(SourceWords(reading.Buttons.at(1).Text),
              "Life Number: 12\r\nThis is your Life Number.\r\n\r\nLife "
              "Number represents your character.\r\n\r\nReduced once more, as numerology "
              "usually counts, 12 gives 3: Creative and Idealistic.\r\n");
    const TReadingLayout& layout = ReadingLayoutOf(reading.Kind);
    ASSERT_EQ(layout.ButtonPlaces.size(), reading.Buttons.size());
    // One column: the second button lies 30 below the first, and both places are read by the index
    // of their button.
    EXPECT_EQ(layout.Columns, 1);
    EXPECT_EQ(layout.ButtonPlaces[0].X, 40);
    EXPECT_EQ(layout.ButtonPlaces[0].Y, 50);
    EXPECT_EQ(layout.ButtonPlaces[1].Y, 80);
    EXPECT_EQ(layout.ButtonPlaces[1].Width, 300);
    EXPECT_EQ(layout.ButtonPlaces[1].Height, 25);
}

TEST(Readings, AProfileGivesTheHouseReadingThenTheNumerologyReading) {
    const std::vector<TReading> readings =
        ComposeReadings(MakeRecord("Zevo Dodo", 1, "5", "3", "1999"));
    // The size comes first because the two lines after it index the list.
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0].Kind, TReadingKind::House);
    EXPECT_EQ(readings[1].Kind, TReadingKind::Numerology);
}

} // namespace
} // namespace tessivar
