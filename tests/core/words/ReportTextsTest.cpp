// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/words/ReportTexts.h"

#include "core/arithmetic/DirectionChart.h"
#include "tests/support/core/SourceWords.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {
namespace {

// Builds the texts of the details boxes and compares their source words with full literals, so a
// change of a single letter or line break fails. A kind or number is turned into a caption phrase,
// the caption goes into the text function for its box, and SourceWords makes a plain string of the
// resulting phrase. The centre's text also needs a direction chart, which has to be filled before
// the call. The last test turns from wording to length, with a caption long enough to be cut. This
// helper takes any caption, so that a test can choose its words and length apart from the kind.
std::string SectorWords(std::string_view caption, TSectorKind kind) {
    return SourceWords(SectorText(TPhrase::Verbatim(std::string(caption)), kind));
}

// Splits at CR LF alone, so a lone LF stays inside its line and shows up as a difference. The rest
// after the last break is always added, even when empty: "a\r\n" gives "a" and "", and an empty
// text gives one empty line.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string_view::npos;
         at = text.find("\r\n", from)) {
        lines.emplace_back(text.substr(from, at - from));
        // Steps over both characters of the break. At the end of the text this equals its size,
        // for which substr gives an empty view.
        from = at + 2;
    }
    lines.emplace_back(text.substr(from));
    return lines;
}

TEST(SectorText, ProsperityReadsLineByLineAndEndsWithALineBreak) {
    const std::string text = SectorWords("Prosperity", 1);
    // The empty last entry stands for the line break that ends the text; without that break the
    // list would be one shorter.
    const std::vector<std::string> expected = {
        "This is your Prosperity sector.",
        "",
        "Good Sector! The best location.",
        "",
        "This sector represents money luck and promotions.",
        "",
        "Suitable for:-.",
        "---------------",
        "Bedroom, Main Door, Kitchen, beds, working desk.",
        "",
    };
    EXPECT_EQ(Lines(text), expected);
    // The visible lines come to 31 + 31 + 49 + 15 + 15 + 48 = 189 characters, and nine breaks of
    // two characters make 207.
    EXPECT_EQ(text.size(), 207u);
    // The first LF must come directly after the first CR. If the text had no break at all, npos
    // would be compared with npos + 1, which fails as well.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1) << "line breaks are CR LF";
}

TEST(SectorText, EveryKindHasItsVerdictMeaningAndRoomsUnderItsOwnHeading) {
    struct Case {
        TSectorKind Kind;
        std::string_view Caption;
        std::string_view Verdict;
        std::string_view Meaning;
        std::string_view Rooms;
    };
    // Kind 5 is left out, as it has no sector and is covered in the next test. Kinds 2 and 3 share
    // every word but the caption.
    const Case cases[] = {
        {1, "Prosperity", "Good Sector! The best location.",
         "This sector represents money luck and promotions.",
         "Bedroom, Main Door, Kitchen, beds, working desk."},
        {2, "Health", "Good Sector!", "This sector is ideal situation for speedy recovery.",
         "Beds, Doors, Master Bedroom and the dining table."},
        {3, "Longevity", "Good Sector!", "This sector is ideal situation for speedy recovery.",
         "Beds, Doors, Master Bedroom and the dining table."},
        {4, "Excellent", "Very Good Sector! The Prime Location",
         "This sector is ideal for vitality.", "Front Door. beds and religious altars."},
        {6, "Disaster", "Bad Sector!",
         "This sector is would represent Quarrels, Furstrations, Disputes and legal problems.",
         "Storeroom or toilet."},
        {7, "Spook", "Bad Sector!",
         "This sector is would represent uneasy, theft, robbery and financial loss.",
         "Storeroom or toilet."},
        {8, "Irritation", "Bad Sector!",
         "This sector is would represent petty annoyances, disese, headaches, theft and "
         "infidelity.",
         "Toilet or kitchen."},
        {9, "Death", "Bad Sector!",
         "This sector is would represent poor health, accidents, misfortune and loss.",
         "Storeroom or Toilet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Caption);
        const std::string expected = "This is your " + std::string(c.Caption) + " sector.\r\n\r\n" +
                                     std::string(c.Verdict) + "\r\n\r\n" + std::string(c.Meaning) +
                                     "\r\n\r\nSuitable for:-.\r\n---------------\r\n" +
                                     std::string(c.Rooms) + "\r\n";
        // The caption comes from SectorCaption and not from the table, so this also checks which
        // name belongs to which kind.
        EXPECT_EQ(SourceWords(SectorText(SectorCaption(c.Kind), c.Kind)), expected);
    }
}

TEST(SectorText, KindsWithoutASectorGiveTheHeadingAlone) {
    // Takes the values just outside 1 to 9, the gap at 5 and both ends of the signed 16-bit range,
    // so any lookup by kind has to check its bounds first.
    for (TSectorKind kind : {0, 5, -1, 10, -32768, 32767}) {
        SCOPED_TRACE(kind);
        // The two blanks in the expected heading are those on either side of an empty caption.
        EXPECT_EQ(SourceWords(SectorText(SectorCaption(static_cast<TSectorKind>(kind)), kind)),
                  "This is your  sector.\r\n");
    }
}

TEST(CentreText, NamesTheKuaGroupAndTheDirectionOfTheExcellentSector) {
    struct Case {
        std::int16_t Kua;
        std::string_view Caption;
        std::string_view Direction;
    };
    // 0 and 5 are no kua groups: the caption keeps its blank and number without a name, and the
    // text stops after "facing " without a direction.
    const Case cases[] = {
        {1, "Kan (1)", "North."},
        {2, "Kun (2)", "South West."},
        {3, "Chen (3)", "East."},
        {4, "Xun (4)", "South East."},
        {6, "Qian (6)", "North West."},
        {7, "Dui (7)", "West."},
        {8, "Gen (8)", "North East."},
        {9, "Li (9)", "South."},
        {0, " (0)", ""},
        {5, " (5)", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kua);
        TDirectionChart chart{};
        // Has to come before CentreText, which takes the direction from the chart and not from the
        // kua number.
        FillDirectionChart(chart, c.Kua);
        const TPhrase caption = CentreCaption(c.Kua);
        EXPECT_EQ(SourceWords(caption), c.Caption);
        EXPECT_EQ(SourceWords(CentreText(caption, chart)),
                  "You belong to the " + std::string(c.Caption) +
                      " kua group.\r\n\r\nYour most suitable house is a house "
                      "with the main door facing " +
                      std::string(c.Direction));
    }
}

TEST(CentreText, TakesTheFirstExcellentCellInGridOrderAndSkipsTheCentre) {
    struct Case {
        std::vector<int> ExcellentCells;
        std::string_view Direction;
    };
    // The lowest cell number wins, whatever the order in which cells were marked: {6, 4} gives
    // cell 4, West. Cell 5 is the centre and has no direction, so alone it gives nothing, and in
    // {5, 9} the answer comes from cell 9, South East.
    const Case cases[] = {
        {{5}, ""},
        {{5, 9}, "South East."},
        {{3, 7}, "North East."},
        {{6, 4}, "West."},
        {{1, 2, 3, 4, 6, 7, 8, 9}, "North West."},
    };
    for (const Case& c : cases) {
        TDirectionChart chart{};
        for (int cell : c.ExcellentCells) {
            // Cells are used as indices directly, counting from 1; element 0 keeps its zero.
            chart[static_cast<std::size_t>(cell)] = ExcellentSector;
        }
        const std::string text = SourceWords(CentreText(TPhrase::Verbatim("X"), chart));
        const std::string_view tail = "facing ";
        // Looks at what follows the last "facing ". Were that missing, npos + 7 would wrap round
        // to 6 and the compared rest would begin in the middle of the first sentence, so the check
        // would still fail.
        EXPECT_EQ(text.substr(text.rfind(tail) + tail.size()), c.Direction);
    }
}

TEST(TalentText, IsTheCaptionAndTheFixedExplanationWithoutAFinalLineBreak) {
    // Includes a negative and a five-digit value to show that the caption prints whatever number
    // it gets, without limiting or reducing it.
    for (std::int16_t value : {std::int16_t{0}, std::int16_t{4}, std::int16_t{48},
                               std::int16_t{12345}, std::int16_t{-5}}) {
        SCOPED_TRACE(value);
        const std::string caption = SourceWords(TalentCaption(value));
        EXPECT_EQ(caption, "Talent Number: " + std::to_string(value));
        EXPECT_EQ(SourceWords(TalentText(TalentCaption(value))),
                  caption +
                      "\r\nThis is your Spirtual Talent Number.\r\n\r\nSpirtual Talent Number "
                      "represents how mature you are in handling matters.\r\n\r\nThe larger the "
                      "number the more mature you are inhandling matters.");
    }
}

// 10 to 13 keep their texts and add the number reduced once more with its
// trait; a value that one more reduction leaves above 9 gets nothing.
TEST(LifeText, AddsTheTraitOfOneToNineOrOfTheNumberReducedOnceMore) {
    struct Case {
        std::int16_t Value;
        std::string_view Trait;
    };
    // One more reduction adds the digits once: 13 gives 1 + 3 = 4 and its trait, but 19 gives 10
    // and 12345 gives 15, both above 9, so they get none. 0 and -1 get none either, and the text
    // then ends with the blank line after the explanation.
    const Case cases[] = {
        {0, ""},
        {1, "Independent and is a possible leader.\r\n"},
        {2, "Strong Character and is a possible actor.\r\n"},
        {3, "Creative and Idealistic.\r\n"},
        {4, "Neat and Orderly. However, likes changes and feel insecure.\r\n"},
        {5, "Enjoys danger, excitement and freedom.\r\n"},
        {6, "Honesty and helpful, but tend to let others take advantage.\r\n"},
        {7, "Likes to seek the truth, and is very calculative.\r\n"},
        {8, "Open minded, and hardworking.\r\n"},
        {9, "Clever and very good with managing finance.\r\n"},
        {10, "Reduced once more, as numerology usually counts, 10 gives 1: Independent and is a "
             "possible leader.\r\n"},
        {11, "Reduced once more, as numerology usually counts, 11 gives 2: Strong Character and is "
             "a possible actor.\r\n"},
        {12, "Reduced once more, as numerology usually counts, 12 gives 3: Creative and "
             "Idealistic.\r\n"},
        {13, "Reduced once more, as numerology usually counts, 13 gives 4: Neat and Orderly. "
             "However, likes changes and feel insecure.\r\n"},
        {19, ""},
        {12345, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        const std::string caption = SourceWords(LifeCaption(c.Value));
        EXPECT_EQ(caption, "Life Number: " + std::to_string(c.Value));
        // The number is passed twice, once within the caption for display and once by itself to
        // choose the trait.
        EXPECT_EQ(SourceWords(LifeText(LifeCaption(c.Value), c.Value)),
                  caption +
                      "\r\nThis is your Life Number.\r\n\r\nLife Number "
                      "represents your character.\r\n\r\n" +
                      std::string(c.Trait));
    }
}

// The original composed each text in a buffer of 1024 bytes and dropped what
// ran past it; the reader's words are cut there too.
TEST(DetailsText, EveryTextOfADetailsBoxIsCutAtItsBuffer) {
    // The caption alone is longer than the limit, so the cut falls inside it and the rest of the
    // sector's text is gone.
    const std::string text = SectorWords(std::string(2000, 'x'), 1);
    EXPECT_EQ(text.size(), DetailsTextLimit);
    // "This is your " takes 13 characters, which leaves 1011 of the 2000 x's. Together with the
    // line above, this fixes the limit at 1024.
    EXPECT_EQ(text, "This is your " + std::string(1024 - 13, 'x'));
    TDirectionChart chart{};
    FillDirectionChart(chart, 1);
    // These texts are far too short to be cut, so the limit is read from the phrase itself; a new
    // kind of details text belongs in this list.
    for (const TPhrase& details :
         {SectorText(SectorCaption(1), 1), CentreText(CentreCaption(1), chart),
          TalentText(TalentCaption(1)), LifeText(LifeCaption(1), 1)}) {
        EXPECT_EQ(details.Limit, DetailsTextLimit);
    }
}

} // namespace
} // namespace tessivar
