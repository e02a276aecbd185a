// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/HomeReading.h"

#include "core/arithmetic/KuaGroup.h"
#include "core/arithmetic/Numbers.h"
#include "core/profile/FieldText.h"
#include "core/report/PaperTexts.h"
#include "core/report/Reading.h"
#include "core/words/ReportTexts.h"

#include <algorithm>
#include <array>
#include <string>

namespace tessivar {
namespace {

// Turns a home's compass bearing and its people's profiles into one finished reading made of
// phrases. ComposeHomeReading derives the facing from the bearing, then walks the people once:
// PersonOf gives each a chart, and AddPersonLines writes that person's lines straight away. The
// house's own kua fills one more chart, and SectorOf sets it beside the people's charts to rate
// one direction at a time, so the sectors have to wait until the last person is read. Charts are
// indexed by cell number, which is what lets the house and the people be compared.
TPhrase Word(TSourceText source) {
    return TPhrase::Of(source);
}

TPhrase Number(long value) {
    return TPhrase::NumberOf(value);
}

// Whatever is not East reads as West, None included, so a caller with a possibly blank chart must
// deal with None first, as AddPersonLines does.
TPhrase GroupWord(TKuaGroup group) {
    return group == TKuaGroup::East ? Word(TESSIVAR_TEXT("Group", "East"))
                                    : Word(TESSIVAR_TEXT("Group", "West"));
}

// "a Kun (2) house of the West group", as the house and the edge lines say it.
TPhrase HouseLine(const THouseFacing& house) {
    //: %1 the facing direction, %2 the sitting direction, %3 and %4 the house's trigram and
    //: number, %5 its group (East or West).
    return TPhrase::Of(
        TESSIVAR_TEXT("HomeReading",
                      "The house faces %1 and sits %2: a %3 (%4) house of the %5 group."),
        {Word(DirectionName(house.FacingCell)), Word(DirectionName(house.SittingCell)),
         Word(TrigramSource(house.Kua)), Number(house.Kua), GroupWord(KuaGroupOf(house.Kua))});
}

// `other` is the house as it would be if it faced the neighbouring direction, not the house being
// read. The sentence uses %1 twice, so the list holds five values for six places.
TPhrase NearEdgeLine(const THouseFacing& other) {
    //: %1 is the neighbouring facing direction; %2 the sitting direction of such a house; %3 and
    //: %4 its trigram and number; %5 its group.
    return TPhrase::Of(
        TESSIVAR_TEXT("HomeReading", "The bearing is within 3 degrees of %1: facing %1, "
                                     "the house would sit %2, a %3 (%4) house of the "
                                     "%5 group."),
        {Word(DirectionName(other.FacingCell)), Word(DirectionName(other.SittingCell)),
         Word(TrigramSource(other.Kua)), Number(other.Kua), GroupWord(KuaGroupOf(other.Kua))});
}

// What the lines and sectors need of one profile, worked out once. ListText opens the person's
// lines; Name is used in the spoken sentence of a single reader.
struct TPerson {
    TPhrase ListText;
    TPhrase Name;
    std::int16_t Kua = 0;
    TDirectionChart Chart{};
    bool HasChart = false;
};

TPerson PersonOf(const TProfileRecord& record, bool fromStartOfSpring) {
    TPerson person;
    person.ListText = ListTextPhrase(record);
    person.Name = TPhrase::Field(std::string(FieldText(record.Name)));
    person.Kua = HouseKuaOf(record, fromStartOfSpring).Kua;
    FillDirectionChart(person.Chart, person.Kua);
    // The same group test that AddPersonLines makes, so whoever is listed as having no chart is
    // also left out of the sector counts.
    person.HasChart = KuaGroupOf(person.Kua) != TKuaGroup::None;
    return person;
}

// Adds one line for a person without a chart, otherwise two: the group against the house's, then
// the door.
void AddPersonLines(std::vector<TPhrase>& lines, const TPerson& person, const THouseFacing& house) {
    const TKuaGroup group = KuaGroupOf(person.Kua);
    const TKuaGroup houseGroup = KuaGroupOf(house.Kua);
    if (group == TKuaGroup::None) {
        lines.push_back(
            TPhrase::Of(TESSIVAR_TEXT("HomeReading", "%1: no chart (kua %2), so no group."),
                        {person.ListText, Number(person.Kua)}));
        // Leaves before the door line, which would otherwise rate a direction from a blank chart.
        return;
    }
    if (group == houseGroup) {
        lines.push_back(TPhrase::Of(TESSIVAR_TEXT("HomeReading", "%1: %2 group, as the house."),
                                    {person.ListText, GroupWord(group)}));
    } else {
        lines.push_back(
            TPhrase::Of(TESSIVAR_TEXT("HomeReading", "%1: %2 group; the house is of the %3 group."),
                        {person.ListText, GroupWord(group), GroupWord(houseGroup)}));
    }
    // The person's own sector in the direction the house faces; the house's chart plays no part in
    // this line.
    const TSectorKind door = person.Chart[house.FacingCell];
    //: %1 is a direction, %2 the reader's sector there, %3 "good" or "bad".
    lines.push_back(TPhrase::Of(TESSIVAR_TEXT("HomeReading", "The main door faces %1: %2, %3."),
                                {Word(DirectionName(house.FacingCell)), Word(SectorSource(door)),
                                 Word(SectorGroupWord(door))}));
}

// `people` must be everyone read, with or without a chart: the tint and labels count those with
// one, while the choice of wording also looks at how many were read.
THomeSector SectorOf(std::size_t cell, const TDirectionChart& houseChart,
                     std::span<const TPerson> people) {
    THomeSector sector;
    sector.Cell = cell;
    sector.CompassDegrees = CompassDegreesOfCell(cell);
    sector.HouseKind = houseChart[cell];
    sector.Direction = Word(DirectionName(cell));
    const TPhrase houseSector = Word(SectorSource(sector.HouseKind));
    sector.HouseLabel = TPhrase::Of(TESSIVAR_TEXT("HomeReading", "House: %1"), {houseSector});
    const auto counted =
        std::count_if(people.begin(), people.end(), [](const TPerson& p) { return p.HasChart; });
    const auto good = std::count_if(people.begin(), people.end(), [cell](const TPerson& p) {
        return p.HasChart && IsGoodSector(p.Chart[cell]);
    });
    // The test for nobody counted must come first: with no charts both numbers are 0, and the next
    // test would call the sector good for all. With three people, one of them without a chart, and
    // the direction good for one, the numbers are 2 and 1, so it is good for some. A lone reader
    // can only give all or none.
    sector.Tint = counted == 0      ? TSectorTint::Unrated
                  : good == counted ? TSectorTint::GoodForAll
                  : good == 0       ? TSectorTint::GoodForNone
                                    : TSectorTint::GoodForSome;
    sector.RatingLabel = TPhrase::Verbatim("");
    if (counted == 0) {
        sector.Spoken = TPhrase::Of(TESSIVAR_TEXT("HomeReading", "%1: the house's %2 sector."),
                                    {sector.Direction, houseSector});
    } else if (people.size() == 1) {
        // The only person read is known to have a chart here, since a count of 0 was handled
        // above.
        const TSectorKind kind = people.front().Chart[cell];
        sector.RatingLabel = TPhrase::Of(TESSIVAR_TEXT("HomeReading", "%1, %2"),
                                         {Word(SectorSource(kind)), Word(SectorGroupWord(kind))});
        //: %1 a direction, %2 the house's sector there, %3 a person's name, %4 and %5 that
        //: person's sector there and "good" or "bad".
        sector.Spoken =
            TPhrase::Of(TESSIVAR_TEXT("HomeReading", "%1: the house's %2 sector; for %3, %4, %5."),
                        {sector.Direction, houseSector, people.front().Name,
                         Word(SectorSource(kind)), Word(SectorGroupWord(kind))});
    } else {
        // Two people of whom one has no chart still come here and read "good for 1 of 1", because
        // the branch goes by people read and the numbers by charts.
        sector.RatingLabel = TPhrase::Of(TESSIVAR_TEXT("HomeReading", "good for %1 of %2"),
                                         {Number(good), Number(counted)});
        sector.Spoken = TPhrase::Of(
            TESSIVAR_TEXT("HomeReading", "%1: the house's %2 sector; good for %3 of %4 members."),
            {sector.Direction, houseSector, Number(good), Number(counted)});
    }
    return sector;
}

} // namespace

// Without people the reading still holds the house line and the sectors, each of them unrated.
THomeReading ComposeHomeReading(std::string_view homeName, int bearingTenths,
                                std::span<const TProfileRecord> people, bool fromStartOfSpring) {
    THomeReading reading;
    const TPhrase name = TPhrase::Verbatim(std::string(homeName));
    const TPhrase bearing = TPhrase::Verbatim(BearingText(bearingTenths));
    reading.Title = Word(TESSIVAR_TEXT("HomeReading", "Home Reading"));
    if (homeName.empty()) {
        // A home given only by its bearing, stored nowhere.
        reading.DocumentTitle = reading.Title;
        //: %1 a compass bearing in degrees such as 45.5.
        reading.Heading = TPhrase::Of(
            TESSIVAR_TEXT("HomeReading", "Main door facing %1 degrees (magnetic)"), {bearing});
    } else {
        reading.DocumentTitle =
            TPhrase::Of(TESSIVAR_TEXT("HomeReading", "Home Reading: %1"), {name});
        //: %1 a home's name, %2 a compass bearing in degrees such as 45.5.
        reading.Heading =
            TPhrase::Of(TESSIVAR_TEXT("HomeReading", "%1: main door facing %2 degrees (magnetic)"),
                        {name, bearing});
    }
    reading.HomeName = homeName;
    reading.BearingTenths = bearingTenths;
    reading.Facing = HouseFacingOf(bearingTenths);
    reading.Lines.push_back(HouseLine(reading.Facing));
    // A NearCell of 0 means no neighbouring direction is close enough to mention, so the line is
    // left out.
    if (reading.Facing.NearCell != 0) {
        reading.Lines.push_back(NearEdgeLine(HouseFacingToward(reading.Facing.NearCell)));
    }
    // Kept after the loop because SectorOf needs all the people together for each direction.
    std::vector<TPerson> read;
    for (const TProfileRecord& record : people) {
        read.push_back(PersonOf(record, fromStartOfSpring));
        // The reference to the newest person is used up within this pass; the next push_back may
        // move the elements.
        AddPersonLines(reading.Lines, read.back(), reading.Facing);
    }
    TDirectionChart houseChart{};
    FillDirectionChart(houseChart, reading.Facing.Kua);
    for (std::size_t cell : CellsClockwise) {
        reading.Sectors.push_back(SectorOf(cell, houseChart, read));
    }
    return reading;
}

} // namespace tessivar
