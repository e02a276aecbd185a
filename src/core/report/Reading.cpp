// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/Reading.h"

#include "core/arithmetic/DirectionChart.h"
#include "core/arithmetic/KuaYear.h"
#include "core/arithmetic/Numbers.h"
#include "core/common/TextEncoding.h"
#include "core/profile/FieldText.h"
#include "core/report/Placement.h"
#include "core/report/SolarYearNotice.h"
#include "core/words/ReportTexts.h"

#include <array>

namespace tessivar {
namespace {

// What a screen reader gives for the painted compass's centre; the other
// cells give their direction.
constexpr TSourceText CentreDescription = TESSIVAR_TEXT("Reading", "Centre: your kua");

// On paper the answer comes first: the centre, then the eight sectors in cell order.
constexpr std::array<std::size_t, 9> HousePageOrder = {4, 0, 1, 2, 3, 5, 6, 7, 8};

// Gives the button of one chart cell, counted 1 to 9. The caption is made first because the text
// is composed from it; only once both exist are they moved into the button. The centre takes its
// caption from the kua and has a description of its own, while the other cells read everything
// from their sector kind and direction.
TReadingButton SectorButton(std::size_t cell, const TDirectionChart& chart, std::int16_t kua) {
    if (cell == CentreCell) {
        TPhrase caption = CentreCaption(kua);
        TPhrase text = CentreText(caption, chart);
        return {std::move(caption), std::move(text), CentreDescription};
    }
    TPhrase caption = SectorCaption(chart[cell]);
    TPhrase text = SectorText(caption, chart[cell]);
    return {std::move(caption), std::move(text), DirectionName(cell)};
}

// After the centre's own lines: the group, then what goes where.
void AddHouseAnswer(TReading& reading, const TDirectionChart& chart, std::int16_t kua) {
    reading.GroupLine = KuaGroupLine(kua);
    reading.Placement = PlacementLines(chart);
    // Cells count from 1 and Buttons from 0, so the centre, cell 5, is at index 4. The nine
    // buttons must already be in the reading, and none may be added while this reference is in
    // use, as a growing vector would leave it dangling.
    std::vector<TPhrase>& lines =
        reading.Buttons[static_cast<std::size_t>(CentreCell - 1)].AddedLines;
    if (reading.GroupLine) {
        lines.push_back(*reading.GroupLine);
    }
    if (!reading.Placement.empty()) {
        // An empty phrase stands for an empty line, which sets the heading apart from the group
        // line.
        lines.push_back(TPhrase::Verbatim({}));
        lines.push_back(TPhrase::Of(PlacementHeading()));
        for (TPhrase& line : PlacementTextLines(reading.Placement)) {
            lines.push_back(std::move(line));
        }
    }
}

} // namespace

THouseKua HouseKuaOf(const TProfileRecord& record, bool fromStartOfSpring) {
    TKuaYear year = KuaYearOf(FieldText(record.Year), FieldText(record.Month),
                              FieldText(record.Day), fromStartOfSpring);
    // The kua comes from the year KuaYearOf settled on, not from the record's own field, so a
    // birth counted into the solar year before changes both together. It has to be worked out
    // before the year is moved into the result.
    const std::int16_t kua = KuaNumber(year.Text, record.Male);
    return {std::move(year), kua};
}

TReading ComposeHouseReading(const TProfileRecord& record, bool fromStartOfSpring) {
    const auto [year, kua] = HouseKuaOf(record, fromStartOfSpring);
    TDirectionChart chart{};
    // The chart must be filled before the loop below, which takes each button's caption, text and
    // kind from it.
    FillDirectionChart(chart, kua);
    TReading reading{.Kind = TReadingKind::House,
                     .Name = Utf8Text(FieldText(record.Name)),
                     .ListText = ListTextPhrase(record),
                     .KuaLine = KuaLine(kua),
                     .Instruction = SectorInstructionText};
    for (std::size_t cell = 1; cell <= 9; ++cell) {
        reading.Buttons.push_back(SectorButton(cell, chart, kua));
        // Set here for the centre too, since SectorButton leaves Kind at 0.
        reading.Buttons.back().Kind = chart[cell];
    }
    // The order holds indexes into Buttons, not cells: 4 is the centre, cell 5, and 8 is cell 9.
    reading.PageOrder.assign(HousePageOrder.begin(), HousePageOrder.end());
    AddHouseAnswer(reading, chart, kua);
    reading.Notice = SolarYearNotice(year, record.Male, fromStartOfSpring);
    reading.PaperNotice =
        SolarYearNotice(year, record.Male, fromStartOfSpring, TNoticeReader::Paper);
    return reading;
}

TReading ComposeNumerologyReading(const TProfileRecord& record) {
    const std::string_view year = FieldText(record.Year);
    const std::string_view month = FieldText(record.Month);
    const std::string_view day = FieldText(record.Day);
    // Both numbers use the date just as the record gives it; the Start of Spring plays no part in
    // this reading.
    const std::int16_t talent = TalentNumber(year, month, day);
    const std::int16_t life = LifeNumber(year, month, day);
    TReading reading{.Kind = TReadingKind::Numerology,
                     .Name = Utf8Text(FieldText(record.Name)),
                     .ListText = ListTextPhrase(record),
                     .Instruction = NumberInstructionText};
    const TPhrase talentCaption = TalentCaption(talent);
    reading.Buttons.push_back({talentCaption, TalentText(talentCaption), {}});
    const TPhrase lifeCaption = LifeCaption(life);
    reading.Buttons.push_back({lifeCaption, LifeText(lifeCaption, life), {}});
    reading.PageOrder = {0, 1};
    return reading;
}

std::vector<TReading> ComposeReadings(const TProfileRecord& record, bool fromStartOfSpring) {
    return {ComposeHouseReading(record, fromStartOfSpring), ComposeNumerologyReading(record)};
}

} // namespace tessivar
