// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reading/Reading.h"

#include "core/profile/FieldText.h"
#include "core/reading/ReportTexts.h"
#include "core/reading/SolarYearNote.h"
#include "core/readings/DirectionChart.h"
#include "core/readings/KuaYear.h"
#include "core/readings/Numbers.h"

#include <array>

namespace tessivar {
namespace {

// Composes what a reading shows as data: buttons with fixed positions, captions and detail texts,
// plus the order for paper. The house reading goes from birth date to kua year, kua number and
// direction chart, and then makes one button for each chart cell. The numerology reading works out
// two numbers from the same date and gives each a button. Both take their input from one profile
// record and leave it unchanged.
constexpr int SectorButtonSize = 80;

// By chart cell 1..9, row by row from North West: the place, and the
// direction a screen reader gives for the painted compass.
struct TSectorPlace {
    int X, Y;
    std::string_view Direction;
};
constexpr int CompassColumns = 3;
// Places lie 80 apart, the size of a button, so neighbours touch without overlapping: x runs 70,
// 150, 230. The order must stay that of the chart cells, since SectorButton looks a place up by
// cell number.
constexpr std::array<TSectorPlace, 9> SectorPlaces = {{
    {70, 50, "North West"},
    {150, 50, "North"},
    {230, 50, "North East"},
    {70, 130, "West"},
    {150, 130, "Centre: your kua"},
    {230, 130, "East"},
    {70, 210, "South West"},
    {150, 210, "South"},
    {230, 210, "South East"},
}};

// On paper the answer comes first: the centre, then the eight sectors in cell order.
constexpr std::array<std::size_t, 9> HousePageOrder = {4, 0, 1, 2, 3, 5, 6, 7, 8};

constexpr std::array<TCompassLabel, 4> CompassLabelTable = {{
    {"North", 170, 30, false},
    {"South", 170, 295, false},
    {"West", 30, 60, true},
    {"East", 320, 60, true},
}};

// The two number buttons stand one under the other.
constexpr int NumberButtonX = 40;
constexpr int TalentButtonY = 50;
// The talent button covers y 50 to 75, so starting at 80 leaves a gap of 5.
constexpr int LifeButtonY = 80;
constexpr int NumberButtonWidth = 300;
constexpr int NumberButtonHeight = 25;

// Makes a copy that the button owns, so the caller may reuse or drop its details buffer.
std::string TextOf(const TDetailsText& details) {
    return std::string(details.View());
}

// Cell must be 1 to 9, because cell - 1 is the index into SectorPlaces; cell 1 takes the place at
// 70, 50.
TReadingButton SectorButton(std::size_t cell, const TDirectionChart& chart, std::int16_t kua) {
    const TSectorPlace& place = SectorPlaces[cell - 1];
    TDetailsText details;
    std::string caption;
    // The centre is captioned from the kua number itself, and its text is composed from the whole
    // chart instead of one sector's entry.
    if (cell == CentreCell) {
        caption = CentreCaption(kua);
        ComposeCentreText(details, caption, chart);
    } else {
        caption = SectorName(chart[cell]);
        ComposeSectorHeading(details, caption);
        AppendSectorDescription(details, chart[cell]);
    }
    return {std::move(caption), TextOf(details),  place.X,        place.Y,
            SectorButtonSize,   SectorButtonSize, place.Direction};
}

TReadingButton NumberButton(std::string caption, const TDetailsText& details, int y) {
    return {std::move(caption),
            TextOf(details),
            NumberButtonX,
            y,
            NumberButtonWidth,
            NumberButtonHeight,
            {}};
}

} // namespace

TReading ComposeHouseReading(const TProfileRecord& record, bool fromStartOfSpring) {
    const TKuaYear year = KuaYearOf(FieldText(record.Year), FieldText(record.Month),
                                    FieldText(record.Day), fromStartOfSpring);
    // Uses the year that KuaYearOf settled on, not record.Year, so that the start of spring choice
    // reaches the number and the chart filled from it.
    const std::int16_t kua = KuaNumber(year.Text, record.Male);
    TDirectionChart chart{};
    FillDirectionChart(chart, kua);
    TReading reading{.Kind = TReadingKind::House,
                     .Name = std::string(FieldText(record.Name)),
                     .ListText = std::string(FieldText(record.ListText)),
                     .KuaLine = KuaLine(kua),
                     .Instruction = SectorInstructionText,
                     .Columns = CompassColumns};
    // Cells count from 1 but buttons from 0, so cell 5 becomes button 4, the one HousePageOrder
    // puts first.
    for (std::size_t cell = 1; cell <= 9; ++cell) {
        reading.Buttons.push_back(SectorButton(cell, chart, kua));
        reading.Buttons.back().Kind = chart[cell];
    }
    reading.PageOrder.assign(HousePageOrder.begin(), HousePageOrder.end());
    TDetailsText note;
    ComposeSolarYearNote(note, year, record.Male, fromStartOfSpring);
    reading.Notice = note.View();
    // Notice must be taken before this call, which composes the paper wording in the same note.
    ComposeSolarYearNote(note, year, record.Male, fromStartOfSpring, TNoteReader::Paper);
    reading.PaperNotice = note.View();
    return reading;
}

TReading ComposeNumerologyReading(const TProfileRecord& record) {
    const std::string_view year = FieldText(record.Year);
    const std::string_view month = FieldText(record.Month);
    const std::string_view day = FieldText(record.Day);
    const std::int16_t talent = TalentNumber(year, month, day);
    const std::int16_t life = LifeNumber(year, month, day);
    TReading reading{.Kind = TReadingKind::Numerology,
                     .Name = std::string(FieldText(record.Name)),
                     .ListText = std::string(FieldText(record.ListText)),
                     .Instruction = NumberInstructionText};
    TDetailsText details;
    std::string caption = TalentCaption(talent);
    ComposeTalentText(details, caption);
    reading.Buttons.push_back(NumberButton(std::move(caption), details, TalentButtonY));
    // The first button already holds its own copy of the details and has taken over the caption,
    // so both variables can be filled again.
    caption = LifeCaption(life);
    ComposeLifeText(details, caption, life);
    reading.Buttons.push_back(NumberButton(std::move(caption), details, LifeButtonY));
    reading.PageOrder = {0, 1};
    return reading;
}

// The house reading comes first, and the start of spring choice affects it alone.
std::vector<TReading> ComposeReadings(const TProfileRecord& record, bool fromStartOfSpring) {
    return {ComposeHouseReading(record, fromStartOfSpring), ComposeNumerologyReading(record)};
}

std::span<const TCompassLabel> CompassLabels() {
    return CompassLabelTable;
}

} // namespace tessivar
