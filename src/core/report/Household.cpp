// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/Household.h"

#include "core/arithmetic/DirectionChart.h"
#include "core/arithmetic/KuaYear.h"
#include "core/arithmetic/Numbers.h"
#include "core/common/PhraseList.h"
#include "core/layout/DialogTemplates.h"
#include "core/profile/FieldText.h"
#include "core/report/PaperTexts.h"
#include "core/report/Reading.h"
#include "core/report/SolarYearNotice.h"
#include "core/words/ReportTexts.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <numeric>
#include <optional>
#include <string_view>

namespace tessivar {
namespace {

// Every text the household reading adds to those of the house reading.
//: Over the list of profiles: %1 and %2 the fewest and the most members.
constexpr TSourceText PickerPromptWords =
    TESSIVAR_TEXT("Household", "Tick the profiles of the household, %1 to %2:");
//: %1 the most members a household may have.
constexpr TSourceText LimitWords =
    TESSIVAR_TEXT("Household", "A household has at most %1 members.");
//: What a screen reader says of a profile in the list to tick.
constexpr TSourceText TickedWord = TESSIVAR_TEXT("Household", "ticked");
constexpr TSourceText NotTickedWord = TESSIVAR_TEXT("Household", "not ticked");
//: A label and what follows it: %1 a member or a title, %2 what is said of it.
constexpr TSourceText LabelledWords = TESSIVAR_TEXT("Household", "%1: %2");
// Stands where a member's centre caption would, in the line that introduces the member.
constexpr TSourceText NoChartCaption = TESSIVAR_TEXT("Household", "no chart (kua 0)");
constexpr TSourceText NoChartCell = TESSIVAR_TEXT("Household", "no chart");
//: A member's sector in a direction: %1 the sector, %2 good or bad.
constexpr TSourceText CellWords = TESSIVAR_TEXT("Household", "%1 (%2)");
//: Where no direction is meant.
constexpr TSourceText NoneWord = TESSIVAR_TEXT("Household", "none");
//: %1 a list of directions, or "none".
constexpr TSourceText GoodForEveryoneWords = TESSIVAR_TEXT("Household", "Good for everyone: %1");
//: %1 how many members a direction is good for, %2 how many have a chart, %3 the directions.
constexpr TSourceText GoodForWords = TESSIVAR_TEXT("Household", "Good for %1 of %2: %3");
//: %1 four good directions, %2 the members for whom they are the good ones.
constexpr TSourceText GroupWords = TESSIVAR_TEXT("Household", "The same good directions (%1): %2.");
// Has no places to fill, so it is added as it stands, without Line.
constexpr TSourceText MixedWords =
    TESSIVAR_TEXT("Household", "A mixed household: not every member has the same good directions.");
//: %1 the members without a chart.
constexpr TSourceText LeftOutWords =
    TESSIVAR_TEXT("Household", "No chart (kua 0), so left out of the counts: %1.");

// Bounds a filled-in text to DetailsTextLimit, since names and lists of members can make it long.
TPhrase Line(TSourceText words, std::vector<TPhrase> values = {}) {
    return TPhrase::Of(words, std::move(values)).BoundedTo(DetailsTextLimit);
}

// One bit per compass direction, by its place in OuterCells.
using TDirections = std::bitset<OuterCells.size()>;

// Good repeats the chart's good sectors as bits, so that two members' directions can be compared
// as a whole. It says nothing about whether there is a chart; counts and groups test HasChart as
// well.
struct TMemberChart {
    TDirectionChart Chart{};
    bool HasChart = false;
    TDirections Good;
};

// Chart is indexed by cell, Good by the place in OuterCells; this loop is where one is turned into
// the other.
TMemberChart ChartOf(std::int16_t kua) {
    TMemberChart member;
    FillDirectionChart(member.Chart, kua);
    for (std::size_t at = 0; at < OuterCells.size(); ++at) {
        const TSectorKind kind = member.Chart[OuterCells[at]];
        member.Good[at] = IsGoodSector(kind);
        // A chart counts as filled when one of its outer cells holds the excellent sector; no
        // separate test of the kua is made.
        member.HasChart = member.HasChart || kind == ExcellentSector;
    }
    return member;
}

// Names the directions in OuterCells order, whatever order they were found in, and gives "none"
// for an empty set so that the sentence around it stays whole.
TPhrase DirectionsPhrase(const TDirections& directions) {
    std::vector<TPhrase> names;
    for (std::size_t at = 0; at < OuterCells.size(); ++at) {
        if (directions[at]) {
            names.push_back(TPhrase::Of(DirectionName(OuterCells[at])));
        }
    }
    return names.empty() ? TPhrase::Of(NoneWord) : PhraseList(std::move(names));
}

// Builds one household reading in steps that share the members below. ReadMembers fills Charts and
// Reading.Members side by side, so one index means the same person in both, and derives the
// counts. The later steps only read these and add to the reading.
class THouseholdComposer {
public:
    THouseholdComposer(std::span<const TProfileRecord> records, bool fromStartOfSpring,
                       std::optional<TSharedBedroom> shared)
        : Records(records), FromStartOfSpring(fromStartOfSpring), Shared(shared) {}

    // ReadMembers must run first, as every later step but the title works from its charts or
    // counts, and the title from its labels. The order of the remaining calls is the order of the
    // lines shown.
    THouseholdReading Compose() {
        Reading.Title = TPhrase::Of(HouseholdReportDialogTemplate.Caption);
        ReadMembers();
        ComposeTitle();
        ComposeRows();
        ComposeGoodLines();
        ComposeGroupLines();
        ComposeAnswer();
        ComposeLeftOutLine();
        // Copied before the year notes are added, so that screen and paper share the lines so far
        // and then each gets its own wording of the notes.
        Reading.PaperLines = Reading.Lines;
        Reading.Lines.insert(Reading.Lines.end(), YearNotes.begin(), YearNotes.end());
        Reading.PaperLines.insert(Reading.PaperLines.end(), PaperYearNotes.begin(),
                                  PaperYearNotes.end());
        // Moves the member out, which a plain return would copy. The composer is spent afterwards,
        // so Compose is to be called once.
        return std::move(Reading);
    }

private:
    // Members without a chart are kept in both lists, to hold their place in the table, but do not
    // enter Counted or GoodCounts.
    void ReadMembers() {
        for (const TProfileRecord& record : Records) {
            const auto [year, kua] = HouseKuaOf(record, FromStartOfSpring);
            Charts.push_back(ChartOf(kua));
            const bool hasChart = Charts.back().HasChart;
            Reading.Members.push_back(
                {LabelOf(record),
                 Line(LabelledWords, {ListTextPhrase(record),
                                      hasChart ? CentreCaption(kua) : TPhrase::Of(NoChartCaption)}),
                 hasChart});
            // Has to follow the push_back above, because AddYearNotice takes its label from the
            // last member.
            AddYearNotice(YearNotes, year, record.Male, TNoticeReader::Dialog);
            AddYearNotice(PaperYearNotes, year, record.Male, TNoticeReader::Paper);
        }
        Counted = static_cast<std::size_t>(
            std::count_if(Charts.begin(), Charts.end(), [](const auto& c) { return c.HasChart; }));
        // Needs all the charts, so it runs after the loop over the records. The result is one
        // number for each direction, from 0 to Counted.
        for (std::size_t at = 0; at < OuterCells.size(); ++at) {
            GoodCounts[at] = static_cast<std::size_t>(
                std::count_if(Charts.begin(), Charts.end(),
                              [at](const auto& c) { return c.HasChart && c.Good[at]; }));
        }
    }

    // The last member's line on the year counted, if the year needs one.
    void AddYearNotice(std::vector<TPhrase>& notices, const TKuaYear& year, std::uint16_t male,
                       TNoticeReader reader) const {
        std::optional<TPhrase> notice = SolarYearNotice(year, male, FromStartOfSpring, reader);
        if (notice) {
            notices.push_back(
                Line(LabelledWords, {Reading.Members.back().Label, std::move(*notice)}));
        }
    }

    // The name tells members apart unless two of them share it.
    TPhrase LabelOf(const TProfileRecord& record) const {
        const std::string_view name = FieldText(record.Name);
        // The count includes the record itself, so 1 means the name is unique. Two members called
        // Ann give 2, and both are then labelled by their list text.
        const auto sameName = std::count_if(Records.begin(), Records.end(), [name](const auto& r) {
            return FieldText(r.Name) == name;
        });
        return sameName > 1 ? ListTextPhrase(record) : TPhrase::Field(std::string(name));
    }

    // Takes indexes into Reading.Members, as MembersWhere returns them.
    std::vector<TPhrase> Labels(const std::vector<std::size_t>& members) const {
        std::vector<TPhrase> labels;
        for (std::size_t member : members) {
            labels.push_back(Reading.Members[member].Label);
        }
        return labels;
    }

    // Names everyone in the household, those without a chart included.
    void ComposeTitle() {
        std::vector<std::size_t> everyone(Reading.Members.size());
        std::iota(everyone.begin(), everyone.end(), std::size_t{0});
        Reading.Household = PhraseList(Labels(everyone)).BoundedTo(DetailsTextLimit);
        Reading.PdfTitle = Line(LabelledWords, {Reading.Title, Reading.Household});
    }

    // One row for each direction, with its cells in the order of Charts, so that a column belongs
    // to the member at the same index. CompassCells sets the order of the rows; the bits of Good
    // follow OuterCells and are not used here.
    void ComposeRows() {
        for (const std::size_t cell : CompassCells) {
            THouseholdRow row{TPhrase::Of(DirectionName(cell)), {}};
            for (const TMemberChart& member : Charts) {
                const TSectorKind kind = member.Chart[cell];
                row.Cells.push_back(
                    {member.HasChart ? TPhrase::Of(CellWords, {SectorCaption(kind),
                                                               TPhrase::Of(SectorGroupWord(kind))})
                                     : TPhrase::Of(NoChartCell),
                     IsGoodSector(kind)});
            }
            Reading.Rows.push_back(std::move(row));
        }
    }

    // Matches the count exactly, not "at least", so a direction good for three of four is not
    // named again among those good for two.
    TDirections GoodFor(std::size_t count) const {
        TDirections directions;
        for (std::size_t at = 0; at < OuterCells.size(); ++at) {
            directions[at] = GoodCounts[at] == count;
        }
        return directions;
    }

    static TPhrase Count(std::size_t count) {
        return TPhrase::NumberOf(static_cast<std::int64_t>(count));
    }

    // With nobody counted, each direction's count is 0 and GoodFor(0) would return all of them as
    // good for everyone; the empty set gives "none" instead.
    void ComposeGoodLines() {
        Reading.Lines.push_back(
            Line(GoodForEveryoneWords,
                 {DirectionsPhrase(Counted > 0 ? GoodFor(Counted) : TDirections{})}));
        // Runs from one below Counted down to 1: with four counted the body sees 3, 2 and 1. With
        // 0 or 1 counted it never runs. Directions good for nobody get no line.
        for (std::size_t count = Counted; count-- > 1;) {
            const TDirections directions = GoodFor(count);
            if (directions.none()) {
                continue;
            }
            Reading.Lines.push_back(
                Line(GoodForWords, {Count(count), Count(Counted), DirectionsPhrase(directions)}));
        }
    }

    // Members with the same four good directions, in the order the first of
    // each group comes; a household of more than one group is mixed.
    void ComposeGroupLines() {
        // A set is added when its first member is met, which fixes the order of the lines.
        std::vector<TDirections> groups;
        for (const TMemberChart& member : Charts) {
            if (member.HasChart &&
                std::find(groups.begin(), groups.end(), member.Good) == groups.end()) {
                groups.push_back(member.Good);
            }
        }
        for (const TDirections& group : groups) {
            const std::vector<std::size_t> members = MembersWhere(
                [&group](const TMemberChart& c) { return c.HasChart && c.Good == group; });
            // One member shares them with nobody; that member's bedroom line gives them.
            if (members.size() < 2) {
                continue;
            }
            Reading.Lines.push_back(
                Line(GroupWords, {DirectionsPhrase(group), PhraseList(Labels(members))}));
        }
        // Counts the groups of one that were passed over above. If two members agree and a third
        // differs, there is one group line, and the household is still mixed.
        if (groups.size() > 1) {
            Reading.Lines.push_back(TPhrase::Of(MixedWords));
        }
    }

    // Returns indexes in member order, good for both Charts and Reading.Members.
    template <typename TWhich>
    std::vector<std::size_t> MembersWhere(TWhich which) const {
        std::vector<std::size_t> members;
        for (std::size_t member = 0; member < Charts.size(); ++member) {
            if (which(Charts[member])) {
                members.push_back(member);
            }
        }
        return members;
    }

    // The main door, then the bedrooms.
    void ComposeAnswer() {
        std::vector<TDirectionChart> charts;
        std::vector<TPhrase> labels;
        // Everyone is passed on, even without a chart, so that charts and labels stay matched by
        // position.
        for (std::size_t member = 0; member < Charts.size(); ++member) {
            charts.push_back(Charts[member].Chart);
            labels.push_back(Reading.Members[member].Label);
        }
        for (TPhrase& line : HouseholdAnswerLines(AnswerHousehold(charts, Shared), labels)) {
            // These lines arrive already composed and do not go through Line, so the limit is
            // applied here.
            Reading.Lines.push_back(std::move(line).BoundedTo(DetailsTextLimit));
        }
    }

    // Says who is missing from the totals, since "2 of 2" in a household of three would otherwise
    // puzzle the reader. Adds nothing when everyone has a chart.
    void ComposeLeftOutLine() {
        const std::vector<std::size_t> leftOut =
            MembersWhere([](const TMemberChart& c) { return !c.HasChart; });
        if (!leftOut.empty()) {
            Reading.Lines.push_back(Line(LeftOutWords, {PhraseList(Labels(leftOut))}));
        }
    }

    // A view of the caller's records, not a copy; they must outlive the composer.
    std::span<const TProfileRecord> Records;
    bool FromStartOfSpring;
    std::optional<TSharedBedroom> Shared;
    THouseholdReading Reading;
    std::vector<TMemberChart> Charts;
    // Held back while members are read, because the notes belong after all the other lines.
    std::vector<TPhrase> YearNotes;
    std::vector<TPhrase> PaperYearNotes;
    // Members with a chart, the total that "good for 2 of 3" is measured against.
    std::size_t Counted = 0;
    // By direction: how many of the counted members it is good for.
    std::array<std::size_t, OuterCells.size()> GoodCounts{};
};

} // namespace

// The numbers come from the constants, the upper one shared with HouseholdLimitText, so the prompt
// and the limit message agree.
TPhrase HouseholdPickerPrompt() {
    return TPhrase::Of(PickerPromptWords, {TPhrase::NumberOf(HouseholdMinMembers),
                                           TPhrase::NumberOf(HouseholdMaxMembers)});
}

TPhrase HouseholdLimitText() {
    return TPhrase::Of(LimitWords, {TPhrase::NumberOf(HouseholdMaxMembers)});
}

TSourceText HouseholdTickText(bool ticked) {
    return ticked ? TickedWord : NotTickedWord;
}

// The composer lives only for this call, so the span need stay valid no longer than that.
THouseholdReading ComposeHouseholdReading(std::span<const TProfileRecord> members,
                                          bool fromStartOfSpring,
                                          std::optional<TSharedBedroom> shared) {
    return THouseholdComposer(members, fromStartOfSpring, shared).Compose();
}

} // namespace tessivar
