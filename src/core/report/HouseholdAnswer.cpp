// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/HouseholdAnswer.h"

#include "core/common/PhraseList.h"
#include "core/report/Placement.h"

#include <algorithm>
#include <tuple>

namespace tessivar {
namespace {

//: %1 a direction, %2 each member's sector there.
constexpr TSourceText DoorForEveryoneWords =
    TESSIVAR_TEXT("Household", "Main door: facing %1, good for everyone (%2).");
//: %1 the other directions for the main door.
constexpr TSourceText OtherDoorsWords = TESSIVAR_TEXT("Household", "Also good for everyone: %1.");
//: %1 a direction, %2 how many members it is good for, %3 how many have a chart, %4 the members
//: it is bad for.
constexpr TSourceText DoorForMostWords =
    TESSIVAR_TEXT("Household", "Main door: no direction is good for everyone; facing %1 is good "
                               "for the most members (%2 of %3), bad for %4.");
constexpr TSourceText DoorNoChartWords =
    TESSIVAR_TEXT("Household", "Main door: no member has a chart.");
//: %1 a member, %2 the directions good for them, best first.
constexpr TSourceText BedroomWords = TESSIVAR_TEXT("Household", "Bedroom for %1: %2.");
//: %1 and %2 two members, %3 the directions good for both, each with their sectors.
constexpr TSourceText SharedBedroomWords =
    TESSIVAR_TEXT("Household", "Bedroom shared by %1 and %2: %3.");
//: %1 and %2 two members of different groups.
constexpr TSourceText SharedNoneWords =
    TESSIVAR_TEXT("Household", "Bedroom shared by %1 and %2: no direction is good for both.");
//: A member's sector in a direction: %1 the sector, %2 the member.
constexpr TSourceText SectorForWords = TESSIVAR_TEXT("Household", "%1 for %2");

// A chart counts as filled in when it holds an Excellent sector somewhere. This test decides who
// is counted for the door, who gets a bedroom and whose sector is spelt out.
bool HasChart(const TDirectionChart& chart) {
    return std::find(chart.begin(), chart.end(), ExcellentSector) != chart.end();
}

// The place of a cell in CompassCells, used as the last tie-break. GoodForAll turns the place back
// into a cell by indexing CompassCells, so only cells taken from that list may be passed; any
// other would give the list's size.
std::size_t CompassPlace(std::size_t cell) {
    return static_cast<std::size_t>(std::find(CompassCells.begin(), CompassCells.end(), cell) -
                                    CompassCells.begin());
}

// Picks the main door from a view of the charts, which must outlive the chooser. The constructor
// settles who counts, and Choose scores each compass direction against those members only.
class TDoorChooser {
public:
    explicit TDoorChooser(std::span<const TDirectionChart> charts) : Charts(charts) {
        for (std::size_t member = 0; member < charts.size(); ++member) {
            if (HasChart(charts[member])) {
                // Places in the household are kept, not charts, so BadFor can later be matched
                // with the labels.
                Counted.push_back(member);
            }
        }
    }

    THouseholdDoor Choose() const {
        THouseholdDoor door;
        door.Counted = Counted.size();
        // With nobody counted, the comparison of `most` with the count below would be 0 == 0 and
        // claim a door good for everyone, and Key would read the front of an empty list. The early
        // return leaves Cell at 0, which DoorLine tests.
        if (Counted.empty()) {
            return door;
        }
        std::size_t most = 0;
        for (const std::size_t cell : CompassCells) {
            most = std::max(most, GoodCount(cell));
        }
        // Only directions that reach the highest count compete, so a direction good for 3 members
        // beats one good for 2 even if the latter is Excellent for both.
        std::vector<std::size_t> candidates;
        for (const std::size_t cell : CompassCells) {
            if (GoodCount(cell) == most) {
                candidates.push_back(cell);
            }
        }
        std::stable_sort(candidates.begin(), candidates.end(),
                         [this](std::size_t a, std::size_t b) { return Key(a) < Key(b); });
        // There is a candidate even when `most` is 0, since each direction then ties at 0.
        door.Cell = candidates.front();
        door.GoodCount = most;
        // Compared with the members who have a chart, not with the whole household: with 4
        // members, one of them without a chart, 3 good sectors are enough.
        door.GoodForEveryone = most == Counted.size();
        if (door.GoodForEveryone) {
            door.Alternatives.assign(candidates.begin() + 1, candidates.end());
        } else {
            // Counted runs in household order, so the members named as badly served do too.
            for (const std::size_t member : Counted) {
                if (IsBadSector(Charts[member][door.Cell])) {
                    door.BadFor.push_back(member);
                }
            }
        }
        return door;
    }

private:
    std::size_t GoodCount(std::size_t cell) const {
        return static_cast<std::size_t>(
            std::count_if(Counted.begin(), Counted.end(), [this, cell](std::size_t member) {
                return IsGoodSector(Charts[member][cell]);
            }));
    }

    // Best first: Excellent or Prosperity for more members, then better for
    // the first member, then round the compass.
    std::tuple<std::size_t, std::size_t, std::size_t> Key(std::size_t cell) const {
        const auto prime = std::count_if(Counted.begin(), Counted.end(), [&](std::size_t member) {
            const TSectorKind kind = Charts[member][cell];
            return kind == ExcellentSector || kind == ProsperitySector;
        });
        // Tuples compare from left to right and the smallest wins, so the count is turned round:
        // of 4 counted members, 3 with a prime sector give 1, which sorts before the 2 given by 2
        // such members. The second part looks at the first member who has a chart, who need not be
        // the first of the household. The compass place differs for each cell, so no two keys are
        // equal.
        return {Counted.size() - static_cast<std::size_t>(prime),
                SectorRank(Charts[Counted.front()][cell]), CompassPlace(cell)};
    }

    std::span<const TDirectionChart> Charts;
    std::vector<std::size_t> Counted;
};

// The directions where every sleeper with a chart has a good sector, best
// first: by the better of their ranks, then the other, then round the compass.
std::vector<std::size_t> GoodForAll(std::span<const TDirectionChart> charts,
                                    const std::vector<std::size_t>& sleepers) {
    // A sleeper without a chart is dropped here, so for a pair with one chart the result is simply
    // what is good for the other sleeper.
    std::vector<std::size_t> sleeping;
    std::copy_if(sleepers.begin(), sleepers.end(), std::back_inserter(sleeping),
                 [charts](std::size_t member) { return HasChart(charts[member]); });
    std::vector<std::tuple<std::size_t, std::size_t, std::size_t>> ranked;
    for (const std::size_t cell : CompassCells) {
        std::vector<std::size_t> ranks;
        for (const std::size_t member : sleeping) {
            ranks.push_back(SectorRank(charts[member][cell]));
        }
        // all_of is true for an empty list, so without the first test each direction would pass
        // when no sleeper has a chart.
        const bool good = !sleeping.empty() &&
                          std::all_of(sleeping.begin(), sleeping.end(), [&](std::size_t member) {
                              return IsGoodSector(charts[member][cell]);
                          });
        if (good) {
            std::sort(ranks.begin(), ranks.end());
            // After sorting, front and back are the better and the worse rank of a pair, and the
            // same rank for one sleeper. Ranks 0 and 3 sort before 1 and 2, because the better
            // rank is compared first. With more than two sleepers the ranks between would not be
            // weighed.
            ranked.emplace_back(ranks.front(), ranks.back(), CompassPlace(cell));
        }
    }
    std::sort(ranked.begin(), ranked.end());
    std::vector<std::size_t> cells;
    for (const auto& [best, worst, place] : ranked) {
        cells.push_back(CompassCells[place]);
    }
    return cells;
}

// A member's own bedroom: the directions the sector texts give for the bed.
std::vector<std::size_t> BedCells(const TDirectionChart& chart) {
    // Taken from the bed's row in PlacementRows, so the order is that of RankedSectors and a good
    // sector whose text does not name the bed is left out. A shared bedroom goes by GoodForAll
    // instead, which accepts any good sector.
    std::vector<std::size_t> cells;
    for (const TPlacementRow& row : PlacementRows(chart)) {
        if (row.Item == TPlacementItem::Bed) {
            for (const TPlacedSector& sector : row.Sectors) {
                if (IsGoodSector(sector.Kind)) {
                    cells.push_back(sector.Cell);
                }
            }
        }
    }
    return cells;
}

// `labels` is indexed by place in the household, so it needs an entry for each member, including
// those without a chart.
TPhrase MembersPhrase(const std::vector<std::size_t>& members, std::span<const TPhrase> labels) {
    std::vector<TPhrase> names;
    for (const std::size_t member : members) {
        names.push_back(labels[member]);
    }
    return PhraseList(std::move(names));
}

// "Excellent for Ann, Health for Bob": each member's sector in a direction.
TPhrase SectorsFor(const THouseholdAnswer& answer, const std::vector<std::size_t>& members,
                   std::size_t cell, std::span<const TPhrase> labels) {
    std::vector<TPhrase> sectors;
    for (const std::size_t member : members) {
        // A member without a chart has no sector to name and is passed over, so callers may hand
        // in the whole household.
        if (HasChart(answer.Charts[member])) {
            sectors.push_back(TPhrase::Of(
                SectorForWords, {SectorPhrase(answer.Charts[member][cell]), labels[member]}));
        }
    }
    return PhraseList(std::move(sectors));
}

TPhrase DoorLine(const THouseholdAnswer& answer, std::span<const TPhrase> labels) {
    const THouseholdDoor& door = answer.Door;
    // Cell 0 is the mark Choose leaves when no member has a chart. It must be tested first, since
    // the other wordings name a direction.
    if (door.Cell == 0) {
        return TPhrase::Of(DoorNoChartWords);
    }
    if (door.GoodForEveryone) {
        std::vector<std::size_t> everyone(answer.Charts.size());
        for (std::size_t member = 0; member < everyone.size(); ++member) {
            everyone[member] = member;
        }
        return TPhrase::Of(DoorForEveryoneWords, {DirectionPhrase(door.Cell),
                                                  SectorsFor(answer, everyone, door.Cell, labels)});
    }
    // For three charts with two good sectors this reads "2 of 3", followed by the members from
    // BadFor.
    return TPhrase::Of(DoorForMostWords,
                       {DirectionPhrase(door.Cell),
                        TPhrase::NumberOf(static_cast<std::int64_t>(door.GoodCount)),
                        TPhrase::NumberOf(static_cast<std::int64_t>(door.Counted)),
                        MembersPhrase(door.BadFor, labels)});
}

TPhrase BedroomLine(const THouseholdAnswer& answer, const THouseholdBedroom& bedroom,
                    std::span<const TPhrase> labels) {
    std::vector<TPhrase> directions;
    // AnswerHousehold builds bedrooms of one or two members, and the code after this branch reads
    // Members[1], so a bedroom must never be empty or hold more than a pair.
    if (bedroom.Members.size() == 1) {
        const TDirectionChart& chart = answer.Charts[bedroom.Members.front()];
        for (const std::size_t cell : bedroom.Cells) {
            directions.push_back(PlacedSectorPhrase({cell, chart[cell]}));
        }
        return TPhrase::Of(BedroomWords,
                           {labels[bedroom.Members.front()], PhraseList(std::move(directions))});
    }
    const TPhrase first = labels[bedroom.Members[0]];
    const TPhrase second = labels[bedroom.Members[1]];
    // No common direction is worth saying, so it gets its own sentence rather than an empty list.
    if (bedroom.Cells.empty()) {
        return TPhrase::Of(SharedNoneWords, {first, second});
    }
    for (const std::size_t cell : bedroom.Cells) {
        directions.push_back(
            DirectionWith(cell, SectorsFor(answer, bedroom.Members, cell, labels)));
    }
    return TPhrase::Of(SharedBedroomWords, {first, second, PhraseList(std::move(directions))});
}

} // namespace

// Works on charts alone and refers to members by their place, leaving names to
// HouseholdAnswerLines. The charts are copied into the answer, so it stays usable after the
// caller's span is gone.
THouseholdAnswer AnswerHousehold(std::span<const TDirectionChart> charts,
                                 std::optional<TSharedBedroom> shared) {
    THouseholdAnswer answer;
    answer.Charts.assign(charts.begin(), charts.end());
    answer.Door = TDoorChooser(charts).Choose();
    // A pair that names one member twice, or a place beyond the household, is dropped, and each
    // member is then treated as sleeping alone. This must come before the loop, which indexes
    // `charts` with both places.
    if (shared && (shared->First == shared->Second || shared->First >= charts.size() ||
                   shared->Second >= charts.size())) {
        shared.reset();
    }
    for (std::size_t member = 0; member < charts.size(); ++member) {
        const bool sharing = shared && (member == shared->First || member == shared->Second);
        // The pair is handled once, when the loop reaches the lower place; at the higher place
        // neither branch applies. With 5 charted members and a pair given as 3 and 1, the bedrooms
        // come out as 0, then 1 with 3, then 2, then 4.
        if (sharing && member == std::min(shared->First, shared->Second)) {
            const std::vector<std::size_t> pair = {std::min(shared->First, shared->Second),
                                                   std::max(shared->First, shared->Second)};
            // One chart between the two is enough for a shared bedroom; with none there is nothing
            // to advise and the pair gets no entry.
            if (HasChart(charts[pair[0]]) || HasChart(charts[pair[1]])) {
                answer.Bedrooms.push_back({pair, GoodForAll(charts, pair)});
            }
        } else if (!sharing && HasChart(charts[member])) {
            answer.Bedrooms.push_back({{member}, BedCells(charts[member])});
        }
    }
    return answer;
}

// `labels` must be in the same order as the charts given to AnswerHousehold and at least as many.
std::vector<TPhrase> HouseholdAnswerLines(const THouseholdAnswer& answer,
                                          std::span<const TPhrase> labels) {
    std::vector<TPhrase> lines = {DoorLine(answer, labels)};
    // Choose fills Alternatives only when the door is good for everyone, so this line can only
    // follow the wording that says so.
    if (!answer.Door.Alternatives.empty()) {
        std::vector<TPhrase> others;
        for (const std::size_t cell : answer.Door.Alternatives) {
            others.push_back(DirectionPhrase(cell));
        }
        lines.push_back(TPhrase::Of(OtherDoorsWords, {PhraseList(std::move(others))}));
    }
    for (const THouseholdBedroom& bedroom : answer.Bedrooms) {
        lines.push_back(BedroomLine(answer, bedroom, labels));
    }
    return lines;
}

} // namespace tessivar
