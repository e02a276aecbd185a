// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/FieldText.h"
#include "core/profile/ProfileRecord.h"
#include "tests/support/core/RecordBuilder.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace tessivar {
namespace {

using namespace std::string_view_literals;
using TRecordBytes = std::array<unsigned char, 352>;

// Checks the fixed 352-byte profile record down to its bytes: how 16-bit words and NUL-ended text
// fields are stored and read back, and how the list text is composed from them. A typical test
// fills a record through StoreFieldText and the gender words, then calls BuildListText, which
// reads those fields and so has to come last. The result is compared through FieldText or as the
// raw image from BytesOf. Starting from PatternedRecord exposes stray writes; starting from a
// zeroed record shows what a new one holds.
TRecordBytes BytesOf(const TProfileRecord& record) {
    TRecordBytes bytes;
    std::memcpy(bytes.data(), &record, bytes.size());
    return bytes;
}

// Puts text at an offset of a record image, as the file layout places it.
void Place(TRecordBytes& bytes, std::size_t offset, std::string_view text) {
    std::memcpy(bytes.data() + offset, text.data(), text.size());
}

// A record whose every byte differs from zero and from its neighbours, so a
// byte that is written where it should not be shows up.
TProfileRecord PatternedRecord() {
    TProfileRecord record;
    TRecordBytes bytes;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The remainder runs from 0 to 126, so the values run from 0x80 to 0xFE and then start
        // again at 0x80: no byte is NUL and none is an ASCII character.
        bytes[i] = static_cast<unsigned char>(0x80 + i % 0x7F);
    }
    std::memcpy(&record, bytes.data(), bytes.size());
    return record;
}

TEST(LittleEndianWord, StoresLowByteFirstAndReadsBackTheValue) {
    struct Case {
        std::uint16_t Value;
        unsigned char Low, High;
    };
    // 0x0102 has two different bytes, so swapped halves cannot pass; 0x00FF and 0xFF00 show that
    // neither half spills into the other.
    const Case cases[] = {
        {0x0000, 0x00, 0x00}, {0x0001, 0x01, 0x00}, {0x0102, 0x02, 0x01},
        {0x00FF, 0xFF, 0x00}, {0xFF00, 0x00, 0xFF}, {0xFFFF, 0xFF, 0xFF},
    };
    static_assert(sizeof(TLittleEndianWord) == 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Value);
        TLittleEndianWord word{};
        word = c.Value;
        EXPECT_EQ(word.Bytes[0], c.Low);
        EXPECT_EQ(word.Bytes[1], c.High);
        EXPECT_EQ(static_cast<std::uint16_t>(word), c.Value);

        // Setting the bytes directly tests the conversion without relying on the assignment above.
        const TLittleEndianWord read{{c.Low, c.High}};
        EXPECT_EQ(static_cast<std::uint16_t>(read), c.Value);
    }
}

TEST(FieldText, StopsAtTheNulOrAtTheEndOfTheField) {
    struct Case {
        std::array<char, 5> Field;
        std::string_view Text;
    };
    const Case cases[] = {
        {{'\0', 'x', 'y', 'z', 'w'}, ""},
        {{'1', '9', '6', '0', '\0'}, "1960"},
        {{'0', '5', '\0', '7', '7'}, "05"},
        {{'1', '9', '6', '0', '5'}, "19605"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Text));
        // FieldText gets no length, so its bound has to come from the array type: "19605" fills
        // all five bytes without a NUL and must end there.
        char field[5];
        std::memcpy(field, c.Field.data(), sizeof field);
        EXPECT_EQ(FieldText(field), c.Text);
    }
}

// "Jonathan" and its NUL take nine bytes. "Jon" and its NUL then overwrite the first four, which
// leaves "than" and the old NUL, so StoreFieldText must not clear the rest of the field.
TEST(StoreFieldText, ShorterTextKeepsTheTailOfTheLongerOneBehindItsNul) {
    TProfileRecord record = PatternedRecord();
    const TRecordBytes before = BytesOf(record);

    StoreFieldText(record.Name, "Jonathan");
    StoreFieldText(record.Name, "Jon");

    const TRecordBytes after = BytesOf(record);
    // The sv suffix keeps the length at 9; a view made from a plain literal would end at the first
    // NUL.
    constexpr std::string_view Head = "Jon\0than\0"sv;
    EXPECT_EQ(std::string_view(record.Name, Head.size()), Head);
    // Name starts at offset 0, so an index into the field is also an index into the image.
    for (std::size_t i = Head.size(); i < after.size(); ++i) {
        ASSERT_EQ(after[i], before[i]) << "byte " << i;
    }
    EXPECT_EQ(FieldText(record.Name), "Jon");
}

TEST(StoreFieldText, CutsATooLongTextSoTheNulStaysInTheField) {
    TProfileRecord record = PatternedRecord();
    const TRecordBytes before = BytesOf(record);

    StoreFieldText(record.Day, "12345");

    const TRecordBytes after = BytesOf(record);
    EXPECT_EQ(std::string_view(record.Day, 3), "12\0"sv);
    for (std::size_t i = 0; i < after.size(); ++i) {
        // Day is the three bytes 85 to 87: two characters and the NUL.
        if (i < 85 || i >= 88) {
            ASSERT_EQ(after[i], before[i]) << "byte " << i;
        }
    }
}

TEST(BuildListText, ComposesNameGenderDayMonthWordAndYear) {
    struct Case {
        std::string_view Name;
        std::uint16_t Male, Female;
        std::string_view Day, Month, Year;
        std::string_view ListText;
    };
    // Only a Male word of exactly 1 gives Male: 2, 0x0100 and 0x0101 give Female, and the Female
    // word has no say, as the rows with 0, 0 and 1, 1 show. 0x0101 would pass for 1 if just the
    // low byte were read. The day appears as typed, so "07" keeps its zero, while the month
    // becomes a word.
    const Case cases[] = {
        {"Zevo Dodo", 1, 0, "5", "3", "1960", "Zevo Dodo, Male, 5 Mar 1960"},
        {"Mary Chan", 0, 1, "07", "8", "2000", "Mary Chan, Female, 07 Aug 2000"},
        {"Pat", 0, 0, "1", "1", "2000", "Pat, Female, 1 Jan 2000"},
        {"Pat", 1, 1, "1", "01", "2000", "Pat, Male, 1 Jan 2000"},
        {"Pat", 2, 0, "31", "12", "9999", "Pat, Female, 31 Dec 9999"},
        {"Pat", 0x0100, 0, "1", "1", "1000", "Pat, Female, 1 Jan 1000"},
        {"Pat", 0x0101, 0, "1", "1", "1000", "Pat, Female, 1 Jan 1000"},
        {"Lee", 1, 0, "05", "8", "1960", "Lee, Male, 05 Aug 1960"},
        {"   ", 1, 0, "9", "09", "1999", "   , Male, 9 Sep 1999"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.ListText));
        TProfileRecord record{};
        StoreFieldText(record.Name, c.Name);
        record.Male = c.Male;
        record.Female = c.Female;
        StoreFieldText(record.Day, c.Day);
        StoreFieldText(record.Month, c.Month);
        StoreFieldText(record.Year, c.Year);
        BuildListText(record);
        EXPECT_EQ(FieldText(record.ListText), c.ListText);
    }
}

TEST(BuildListText, AbbreviatesEveryMonthWithOrWithoutLeadingZero) {
    constexpr std::array<std::string_view, 12> Abbreviations = {
        "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    for (int month = 1; month <= 12; ++month) {
        const std::string word(Abbreviations[static_cast<std::size_t>(month - 1)]);
        const std::string plain = std::to_string(month);
        // From 10 on both spellings are the same, so those months run twice with one text.
        const std::string padded = month < 10 ? "0" + plain : plain;
        for (const std::string& typed : {plain, padded}) {
            SCOPED_TRACE(typed);
            // MakeRecord returns the record with ListText already composed, so no BuildListText
            // call is needed here.
            const TProfileRecord record = MakeRecord("Ann", 0, "1", typed, "2000");
            EXPECT_EQ(FieldText(record.ListText), "Ann, Female, 1 " + word + " 2000");
        }
    }
}

TEST(BuildListText, NewRecordHasZerosBehindEveryNul) {
    TProfileRecord record{};
    record.Male = 1;
    StoreFieldText(record.Name, "Ann");
    // Going from male to female must leave no trace: the expected image has nothing set for Male.
    record.Male = 0;
    record.Female = 1;
    StoreFieldText(record.Day, "1");
    StoreFieldText(record.Month, "1");
    StoreFieldText(record.Year, "2000");
    BuildListText(record);

    // Laid out by offset and not through the struct, so a field that moved fails here. Female is
    // the word at 83, low byte first, so byte 84 stays 0.
    TRecordBytes expected{};
    Place(expected, 0, "Ann");
    expected[83] = 1;
    Place(expected, 85, "1");
    Place(expected, 88, "1");
    Place(expected, 91, "2000");
    Place(expected, 96, "Ann, Female, 1 Jan 2000");
    EXPECT_EQ(BytesOf(record), expected);
}

TEST(BuildListText, ShorterListTextKeepsTheOldTailBehindItsNul) {
    TProfileRecord record = PatternedRecord();
    StoreFieldText(record.Name, "Jonathan");
    record.Male = 1;
    StoreFieldText(record.Day, "5");
    StoreFieldText(record.Month, "3");
    StoreFieldText(record.Year, "1960");
    BuildListText(record);
    ASSERT_EQ(FieldText(record.ListText), "Jonathan, Male, 5 Mar 1960");
    const TProfileRecord before = record;

    StoreFieldText(record.Name, "Jon");
    BuildListText(record);

    constexpr std::string_view Shorter = "Jon, Male, 5 Mar 1960";
    EXPECT_EQ(FieldText(record.ListText), Shorter);
    // The new text has 21 characters, so the comparison starts at 22, behind its NUL. The first
    // text had 26, so "1960" and its NUL still stand there.
    EXPECT_EQ(0, std::memcmp(record.ListText + Shorter.size() + 1,
                             before.ListText + Shorter.size() + 1,
                             sizeof record.ListText - Shorter.size() - 1));
}

TEST(BuildListText, LongestAcceptedRecordGivesOneHundredAndOneCharacters) {
    // 80 characters of name, 10 of ", Female, " and 11 of date make 101.
    const std::string name(80, 'N');
    const TProfileRecord record = MakeRecord(name, 0, "28", "11", "1999");
    EXPECT_EQ(FieldText(record.ListText), name + ", Female, 28 Nov 1999");
    EXPECT_EQ(FieldText(record.ListText).size(), 101u);
}

TEST(BuildListText, FieldsWithoutNulAreReadOnlyToTheirEnd) {
    // As a damaged file may hold it: no text field has its NUL, and the bytes
    // behind each field are not NUL either.
    TProfileRecord record;
    std::memset(&record, 'A', sizeof record);
    // The fill leaves 0x4141 in Male, which would give Female.
    record.Male = 1;
    // The month needs a readable number to become a word. Name, Day and Year are read to their
    // full 81, 3 and 5 bytes.
    std::memcpy(record.Month, "8\0", 2);

    BuildListText(record);

    EXPECT_EQ(FieldText(record.ListText), std::string(81, 'A') + ", Male, AAA Aug AAAAA");
}

TEST(Profile, HoldsACopyOfAllTheRecordBytes) {
    TProfileRecord record = PatternedRecord();
    StoreFieldText(record.Name, "Ann");
    const TProfile profile(record);
    EXPECT_EQ(BytesOf(profile.Data), BytesOf(record));

    // A profile made without a record holds 352 zero bytes, so its text fields are empty.
    const TProfile empty;
    EXPECT_EQ(BytesOf(empty.Data), TRecordBytes{});
}

} // namespace
} // namespace tessivar
