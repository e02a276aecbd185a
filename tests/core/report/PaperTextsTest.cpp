// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/PaperTexts.h"

#include "tests/support/core/RecordBuilder.h"
#include "tests/support/core/SourceWords.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tessivar {
namespace {

// Checks the words that go on paper around a reading: sector headings, the lines of good and bad
// directions, the word for a sector's group, page numbers and document titles. The tests compose a
// reading from a made-up record, pass it or one of its buttons to the text functions, and compare
// the resulting English word for word. Headings are gathered in button order, so an index into
// them is a place in the three by three grid, counted from 0 at North West. Records of 2999 give
// kua 0 and show what is left when the chart is blank.
std::vector<std::string> SectorHeadings(const TReading& reading) {
    std::vector<std::string> headings;
    for (const TReadingButton& button : reading.Buttons) {
        headings.push_back(SourceWords(SectorPageHeading(button)));
    }
    return headings;
}

TEST(PaperTexts, EverySectorIsHeadedByItsDirectionAndName) {
    const TReading kua1 = ComposeHouseReading(MakeRecord("Zevo Dodo", 1, "5", "3", "1999"));
    const std::vector<std::string> headings = SectorHeadings(kua1);
    EXPECT_EQ(headings[0], "North West: Irritation");
    EXPECT_EQ(headings[1], "North: Excellent");
    // East is 5 and not 4, because the centre button takes the middle place of the grid.
    EXPECT_EQ(headings[5], "East: Health");
    EXPECT_EQ(headings[8], "South East: Prosperity");
    // A blank chart names the direction alone.
    const TReading kua0 = ComposeHouseReading(MakeRecord("Bo Future", 1, "1", "7", "2999"));
    EXPECT_EQ(SectorHeadings(kua0)[0], "North West");
    EXPECT_EQ(SectorHeadings(kua0)[8], "South East");
}

TEST(PaperTexts, TheGoodAndTheBadDirectionsEachInOneLine) {
    const TReading kua1 = ComposeHouseReading(MakeRecord("Zevo Dodo", 1, "5", "3", "1999"));
    // The directions go by their place in the grid and not by rank, so Prosperity in the South
    // East comes last although it is better than Health.
    EXPECT_EQ(SourceWords(DirectionsLine(kua1, TSectorGroup::Good)),
              "Good directions: North (Excellent), East (Health), South (Longevity), South East "
              "(Prosperity)");
    EXPECT_EQ(SourceWords(DirectionsLine(kua1, TSectorGroup::Bad)),
              "Bad directions: North West (Irritation), North East (Spook), West (Disaster), "
              "South West (Death)");
    // The same birthday for a woman gives kua 8, whose good directions are the ones listed as bad
    // for kua 1.
    const TReading kua8 = ComposeHouseReading(MakeRecord("Mira Dodo", 0, "5", "3", "1999"));
    EXPECT_EQ(SourceWords(DirectionsLine(kua8, TSectorGroup::Good)),
              "Good directions: North West (Health), North East (Excellent), West (Longevity), "
              "South West (Prosperity)");
    const TReading kua0 = ComposeHouseReading(MakeRecord("Bo Future", 1, "1", "7", "2999"));
    // Without a chart the whole line is empty, so no "Good directions:" is left standing with
    // nothing behind it.
    EXPECT_EQ(SourceWords(DirectionsLine(kua0, TSectorGroup::Good)), "");
    EXPECT_EQ(SourceWords(DirectionsLine(kua0, TSectorGroup::Bad)), "");
}

TEST(PaperTexts, ACellSaysWhetherItsSectorIsGoodOrBad) {
    // Indexed by kind: 1 to 4 are good, 6 to 9 bad, and 0 and 5 have no word, 5 being the kind of
    // the centre.
    const std::vector<std::string_view> words = {"", "good", "good", "good", "good",
                                                 "", "bad",  "bad",  "bad",  "bad"};
    for (TSectorKind kind = 0; kind <= 9; ++kind) {
        EXPECT_EQ(SourceWords(SectorGroupWord(kind)), words[static_cast<std::size_t>(kind)])
            << kind;
    }
    // One step outside either end of the range gives no word as well.
    EXPECT_EQ(SourceWords(SectorGroupWord(10)), "");
    EXPECT_EQ(SourceWords(SectorGroupWord(-1)), "");
}

TEST(PaperTexts, FootersAndTitlesNameWhatTheyHold) {
    EXPECT_EQ(SourceWords(PageNumberText(2, 3)), "Page 2 of 3");
    const TProfileRecord record = MakeRecord("Zevo Dodo", 1, "5", "3", "1999");
    EXPECT_EQ(SourceWords(ReadingDocumentTitle(ComposeHouseReading(record))),
              "Finding your Suitable House: Zevo Dodo, Male, 5 Mar 1999");
    EXPECT_EQ(SourceWords(ReadingDocumentTitle(ComposeNumerologyReading(record))),
              "Your Numerology Reading: Zevo Dodo, Male, 5 Mar 1999");
    EXPECT_EQ(SourceWords(ExportDocumentTitle(1, ListTextPhrase(record))),
              "Readings of Zevo Dodo, Male, 5 Mar 1999");
    // The name is passed here too, but with more than one profile the title gives the count in its
    // place.
    EXPECT_EQ(SourceWords(ExportDocumentTitle(5, ListTextPhrase(record))),
              "Readings of 5 profiles");
}

} // namespace
} // namespace tessivar
