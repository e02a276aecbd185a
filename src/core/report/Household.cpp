// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/Household.h"

#include "core/arithmetic/DirectionChart.h"
#include "core/arithmetic/KuaYear.h"
#include "core/arithmetic/Numbers.h"
#include "core/common/TextEncoding.h"
#include "core/profile/FieldText.h"
#include "core/report/PaperTexts.h"
#include "core/report/Reading.h"
#include "core/report/SolarYearNotice.h"
#include "core/words/ReportTexts.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

namespace tessivar {
namespace {

// Every text the household reading adds to those of the house reading.
struct THouseholdTexts {
    std::string_view PickerPromptOpening = "Tick the profiles of the household, ";
    std::string_view PickerPromptTo = " to ";
    std::string_view PickerPromptClosing = ":";
    std::string_view LimitOpening = "A household has at most ";
    std::string_view LimitClosing = " members.";
    std::string_view Ticked = "ticked";
    std::string_view NotTicked = "not ticked";
    std::string_view PdfTitleSeparator = ": ";
    std::string_view MemberKuaSeparator = ": ";
    std::string_view NoChartCaption = "no chart (kua 0)";
    std::string_view NoChartCell = "no chart";
    std::string_view GroupWordOpening = " (";
    std::string_view GroupWordClosing = ")";
    std::string_view ListSeparator = ", ";
    std::string_view None = "none";
    std::string_view GoodForEveryone = "Good for everyone: ";
    std::string_view GoodFor = "Good for ";
    std::string_view Of = " of ";
    std::string_view Colon = ": ";
    std::string_view GroupOpening = "The same good directions (";
    std::string_view GroupClosing = "): ";
    std::string_view Mixed = "A mixed household: not every member has the same good directions.";
    std::string_view DoorOpening = "Main door: facing ";
    std::string_view DoorExcellentOpening = " (Excellent for ";
    std::string_view DoorExcellentClosing = ")";
    std::string_view DoorOr = " or ";
    std::string_view DoorGoodForEveryone = ", good for everyone.";
    std::string_view DoorMostOpening =
        "Main door: no member's Excellent direction is good for everyone; good for the most "
        "members (";
    std::string_view DoorMostClosing = "): ";
    std::string_view DoorNoChart = "Main door: no member has a chart.";
    std::string_view LeftOut = "No chart (kua 0), so left out of the counts: ";
    std::string_view FullStop = ".";
};
constexpr THouseholdTexts Texts;

// One bit per compass direction, by its place in OuterCells.
using TDirections = std::bitset<OuterCells.size()>;

struct TMemberChart {
    TDirectionChart Chart{};
    bool HasChart = false;
    TDirections Good;
    std::size_t Excellent = 0; // place in OuterCells
};

TMemberChart ChartOf(std::int16_t kua) {
    TMemberChart member;
    FillDirectionChart(member.Chart, kua);
    for (std::size_t at = 0; at < OuterCells.size(); ++at) {
        const TSectorKind kind = member.Chart[OuterCells[at]];
        member.Good[at] = IsGoodSector(kind);
        if (kind == ExcellentSector) {
            member.Excellent = at;
            member.HasChart = true;
        }
    }
    return member;
}

template <typename TItems, typename TTextOf>
void AppendJoined(TDetailsText& text, const TItems& items, TTextOf textOf) {
    bool first = true;
    for (const auto& item : items) {
        if (!first) {
            text.Append(Texts.ListSeparator);
        }
        text.Append(textOf(item));
        first = false;
    }
}

void AppendDirections(TDetailsText& text, const TDirections& directions) {
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < OuterCells.size(); ++at) {
        if (directions[at]) {
            places.push_back(at);
        }
    }
    if (places.empty()) {
        text.Append(Texts.None);
        return;
    }
    AppendJoined(text, places, [](std::size_t at) { return DirectionName(OuterCells[at]); });
}

class THouseholdComposer {
public:
    THouseholdComposer(std::span<const TProfileRecord> records, bool fromStartOfSpring)
        : Records(records), FromStartOfSpring(fromStartOfSpring) {}

    THouseholdReading Compose() {
        Reading.Title = HouseholdTitle;
        ReadMembers();
        ComposeTitle();
        ComposeRows();
        ComposeGoodLines();
        ComposeGroupLines();
        ComposeDoorLine();
        ComposeLeftOutLine();
        Reading.PaperLines = Reading.Lines;
        Reading.Lines.insert(Reading.Lines.end(), YearNotes.begin(), YearNotes.end());
        Reading.PaperLines.insert(Reading.PaperLines.end(), PaperYearNotes.begin(),
                                  PaperYearNotes.end());
        return std::move(Reading);
    }

private:
    void ReadMembers() {
        for (const TProfileRecord& record : Records) {
            const auto [year, kua] = HouseKuaOf(record, FromStartOfSpring);
            Charts.push_back(ChartOf(kua));
            TDetailsText line;
            line.Assign(Utf8Text(FieldText(record.ListText)));
            line.Append(Texts.MemberKuaSeparator);
            line.Append(Charts.back().HasChart ? CentreCaption(kua) : Texts.NoChartCaption);
            Reading.Members.push_back(
                {LabelOf(record), std::string(line.View()), Charts.back().HasChart});
            AddYearNotice(YearNotes, year, record.Male, TNoticeReader::Dialog);
            AddYearNotice(PaperYearNotes, year, record.Male, TNoticeReader::Paper);
        }
        Counted = static_cast<std::size_t>(
            std::count_if(Charts.begin(), Charts.end(), [](const auto& c) { return c.HasChart; }));
        for (std::size_t at = 0; at < OuterCells.size(); ++at) {
            GoodCounts[at] = static_cast<std::size_t>(
                std::count_if(Charts.begin(), Charts.end(),
                              [at](const auto& c) { return c.HasChart && c.Good[at]; }));
        }
    }

    // The last member's line on the year counted, if the year needs one.
    void AddYearNotice(std::vector<std::string>& notices, const TKuaYear& year, std::uint16_t male,
                       TNoticeReader reader) const {
        TDetailsText notice;
        ComposeSolarYearNotice(notice, year, male, FromStartOfSpring, reader);
        if (notice.View().empty()) {
            return;
        }
        TDetailsText named;
        named.Assign(Reading.Members.back().Label);
        named.Append(Texts.Colon);
        named.Append(notice.View());
        notices.emplace_back(named.View());
    }

    // The name tells members apart unless two of them share it; in UTF-8, as
    // the names of others may need it.
    std::string LabelOf(const TProfileRecord& record) const {
        const std::string_view name = FieldText(record.Name);
        const auto sameName = std::count_if(Records.begin(), Records.end(), [name](const auto& r) {
            return FieldText(r.Name) == name;
        });
        return Utf8Text(sameName > 1 ? FieldText(record.ListText) : name);
    }

    void ComposeTitle() {
        TDetailsText household;
        AppendJoined(household, Reading.Members,
                     [](const auto& m) { return std::string_view(m.Label); });
        Reading.Household = household.View();
        TDetailsText title;
        title.Assign(HouseholdTitle);
        title.Append(Texts.PdfTitleSeparator);
        title.Append(household.View());
        Reading.PdfTitle = title.View();
    }

    void ComposeRows() {
        for (std::size_t at = 0; at < OuterCells.size(); ++at) {
            THouseholdRow row{std::string(DirectionName(OuterCells[at])), {}};
            for (const TMemberChart& member : Charts) {
                const TSectorKind kind = member.Chart[OuterCells[at]];
                std::string text(member.HasChart ? SectorName(kind) : Texts.NoChartCell);
                if (member.HasChart) {
                    text += std::string(Texts.GroupWordOpening) +
                            std::string(SectorGroupWord(kind)) +
                            std::string(Texts.GroupWordClosing);
                }
                row.Cells.push_back({std::move(text), IsGoodSector(kind)});
            }
            Reading.Rows.push_back(std::move(row));
        }
    }

    TDirections GoodFor(std::size_t count) const {
        TDirections directions;
        for (std::size_t at = 0; at < OuterCells.size(); ++at) {
            directions[at] = GoodCounts[at] == count;
        }
        return directions;
    }

    void AddLine(const TDetailsText& line) { Reading.Lines.emplace_back(line.View()); }

    void ComposeGoodLines() {
        TDetailsText line;
        line.Assign(Texts.GoodForEveryone);
        AppendDirections(line, Counted > 0 ? GoodFor(Counted) : TDirections{});
        AddLine(line);
        for (std::size_t count = Counted; count-- > 1;) {
            const TDirections directions = GoodFor(count);
            if (directions.none()) {
                continue;
            }
            line.Assign(Texts.GoodFor);
            line.Append(std::to_string(count));
            line.Append(Texts.Of);
            line.Append(std::to_string(Counted));
            line.Append(Texts.Colon);
            AppendDirections(line, directions);
            AddLine(line);
        }
    }

    // Members with the same four good directions, in the order the first of
    // each group comes.
    void ComposeGroupLines() {
        std::vector<TDirections> groups;
        for (const TMemberChart& member : Charts) {
            if (member.HasChart &&
                std::find(groups.begin(), groups.end(), member.Good) == groups.end()) {
                groups.push_back(member.Good);
            }
        }
        for (const TDirections& group : groups) {
            TDetailsText line;
            line.Assign(Texts.GroupOpening);
            AppendDirections(line, group);
            line.Append(Texts.GroupClosing);
            AppendJoined(line, MembersWhere([&group](const TMemberChart& c) {
                             return c.HasChart && c.Good == group;
                         }),
                         [](std::string_view label) { return label; });
            line.Append(Texts.FullStop);
            AddLine(line);
        }
        if (groups.size() > 1) {
            Reading.Lines.emplace_back(Texts.Mixed);
        }
    }

    template <typename TWhich>
    std::vector<std::string_view> MembersWhere(TWhich which) const {
        std::vector<std::string_view> labels;
        for (std::size_t member = 0; member < Charts.size(); ++member) {
            if (which(Charts[member])) {
                labels.push_back(Reading.Members[member].Label);
            }
        }
        return labels;
    }

    // A member's Excellent direction that suits everyone is the door's; else
    // the directions that suit the most.
    void ComposeDoorLine() {
        if (Counted == 0) {
            Reading.Lines.emplace_back(Texts.DoorNoChart);
            return;
        }
        const TDirections forEveryone = GoodFor(Counted);
        TDetailsText line;
        bool any = false;
        for (std::size_t at = 0; at < OuterCells.size(); ++at) {
            const auto excellentHere = [at](const TMemberChart& c) {
                return c.HasChart && c.Excellent == at;
            };
            const std::vector<std::string_view> excellent = MembersWhere(excellentHere);
            if (!forEveryone[at] || excellent.empty()) {
                continue;
            }
            line.Append(any ? Texts.DoorOr : Texts.DoorOpening);
            line.Append(DirectionName(OuterCells[at]));
            line.Append(Texts.DoorExcellentOpening);
            AppendJoined(line, excellent, [](std::string_view label) { return label; });
            line.Append(Texts.DoorExcellentClosing);
            any = true;
        }
        if (any) {
            line.Append(Texts.DoorGoodForEveryone);
            AddLine(line);
            return;
        }
        const std::size_t most = *std::max_element(GoodCounts.begin(), GoodCounts.end());
        line.Assign(Texts.DoorMostOpening);
        line.Append(std::to_string(most));
        line.Append(Texts.Of);
        line.Append(std::to_string(Counted));
        line.Append(Texts.DoorMostClosing);
        AppendDirections(line, GoodFor(most));
        line.Append(Texts.FullStop);
        AddLine(line);
    }

    void ComposeLeftOutLine() {
        const auto leftOut = MembersWhere([](const TMemberChart& c) { return !c.HasChart; });
        if (leftOut.empty()) {
            return;
        }
        TDetailsText line;
        line.Assign(Texts.LeftOut);
        AppendJoined(line, leftOut, [](std::string_view label) { return label; });
        line.Append(Texts.FullStop);
        AddLine(line);
    }

    std::span<const TProfileRecord> Records;
    bool FromStartOfSpring;
    THouseholdReading Reading;
    std::vector<TMemberChart> Charts;
    std::vector<std::string> YearNotes;
    std::vector<std::string> PaperYearNotes;
    std::size_t Counted = 0;
    // By direction: how many of the counted members it is good for.
    std::array<std::size_t, OuterCells.size()> GoodCounts{};
};

} // namespace

std::string HouseholdPickerPrompt() {
    return std::string(Texts.PickerPromptOpening) + std::to_string(HouseholdMinMembers) +
           std::string(Texts.PickerPromptTo) + std::to_string(HouseholdMaxMembers) +
           std::string(Texts.PickerPromptClosing);
}

std::string HouseholdLimitText() {
    return std::string(Texts.LimitOpening) + std::to_string(HouseholdMaxMembers) +
           std::string(Texts.LimitClosing);
}

std::string_view HouseholdTickText(bool ticked) {
    return ticked ? Texts.Ticked : Texts.NotTicked;
}

THouseholdReading ComposeHouseholdReading(std::span<const TProfileRecord> members,
                                          bool fromStartOfSpring) {
    return THouseholdComposer(members, fromStartOfSpring).Compose();
}

} // namespace tessivar
