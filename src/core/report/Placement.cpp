// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/Placement.h"

#include "core/arithmetic/KuaGroup.h"
#include "core/common/PhraseList.h"
#include "core/words/ReportTexts.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace tessivar {
namespace {

// An item, and the words by which a sector's list of what it suits names it
// ("Front Door", "Doors" and "Main Door" all name the main door). The answer
// is read from those lists and nothing else.
struct TItemEntry {
    TPlacementItem Item;
    TSourceText Name;
    // Single words in small letters, since they are compared with the output of WordsOf; an entry
    // of two words would never match. Places left over are empty and Names skips them.
    std::array<std::string_view, 3> Words;
    // Where good and bad sectors both name the item, the reading says so
    // rather than choose between them.
    TSourceText MixedNote{};
};

// Each value in PlacementItems needs an entry here, because EntryOf does not check for a missing
// one.
constexpr std::array<TItemEntry, PlacementItems.size()> Items = {{
    {TPlacementItem::MainDoor, TESSIVAR_TEXT("Placement", "Main door"), {"door", "doors"}},
    {TPlacementItem::Bed,
     TESSIVAR_TEXT("Placement", "Bed and bedroom"),
     {"bed", "beds", "bedroom"}},
    {TPlacementItem::Desk, TESSIVAR_TEXT("Placement", "Desk"), {"desk"}},
    {TPlacementItem::DiningTable, TESSIVAR_TEXT("Placement", "Dining table"), {"dining"}},
    {TPlacementItem::Altar, TESSIVAR_TEXT("Placement", "Altar"), {"altar", "altars"}},
    {TPlacementItem::Kitchen,
     TESSIVAR_TEXT("Placement", "Kitchen"),
     {"kitchen"},
     TESSIVAR_TEXT("Placement", "The sector texts name a good sector and a bad one for the "
                                "kitchen; both are given, the good one first.")},
    {TPlacementItem::StoreroomAndToilet,
     TESSIVAR_TEXT("Placement", "Storeroom and toilet"),
     {"storeroom", "toilet"}},
}};

// Indexed by the numeric value of KuaElementOf, so the order must follow that enumeration; the
// first place is left empty.
constexpr std::array<TSourceText, 6> ElementSources = {
    TSourceText{},
    TESSIVAR_TEXT("Elements", "Water"),
    TESSIVAR_TEXT("Elements", "Earth"),
    TESSIVAR_TEXT("Elements", "Wood"),
    TESSIVAR_TEXT("Elements", "Metal"),
    TESSIVAR_TEXT("Elements", "Fire"),
};

// The search result is dereferenced at once, which relies on Items covering each item asked for.
const TItemEntry& EntryOf(TPlacementItem item) {
    return *std::find_if(Items.begin(), Items.end(),
                         [item](const TItemEntry& entry) { return entry.Item == item; });
}

// The words of a sector's list, in small letters.
std::vector<std::string> WordsOf(std::string_view rooms) {
    // Starts with one empty word so that back() is valid from the first letter. "Main Door, Desk."
    // gives "main", "door", "desk" and a last empty word opened by the full stop.
    std::vector<std::string> words(1);
    for (const char c : rooms) {
        // The cast matters: isalpha and tolower are undefined for a negative char, which a byte
        // outside ASCII can be.
        if (std::isalpha(static_cast<unsigned char>(c)) != 0) {
            words.back().push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    return words;
}

// Whole words are compared, so "bed" does not match "bedroom" and both have to be listed. The
// empty test keeps unused places in Words from matching the empty word WordsOf may leave at the
// end.
bool Names(TSectorKind kind, const TItemEntry& entry) {
    const std::vector<std::string> words = WordsOf(SectorRoomsText(kind));
    return std::any_of(entry.Words.begin(), entry.Words.end(), [&words](std::string_view word) {
        return !word.empty() && std::find(words.begin(), words.end(), word) != words.end();
    });
}

// Returns 0 when no outer cell holds the sector, which PlacementRows takes as the sign of a blank
// chart.
std::size_t CellOf(const TDirectionChart& chart, TSectorKind kind) {
    for (const std::size_t cell : OuterCells) {
        if (chart[cell] == kind) {
            return cell;
        }
    }
    return 0;
}

} // namespace

// The place in RankedSectors, so a smaller number is a better sector. A kind not in that list gets
// the list's size and sorts after the ranked ones.
std::size_t SectorRank(TSectorKind kind) {
    return static_cast<std::size_t>(std::find(RankedSectors.begin(), RankedSectors.end(), kind) -
                                    RankedSectors.begin());
}

// Depends on the sector texts alone, not on a chart. Walking RankedSectors gives the order that
// rows, lines and BedCells keep.
std::vector<TSectorKind> SectorsNaming(TPlacementItem item) {
    std::vector<TSectorKind> kinds;
    for (const TSectorKind kind : RankedSectors) {
        if (Names(kind, EntryOf(item))) {
            kinds.push_back(kind);
        }
    }
    return kinds;
}

// A blank chart gives no rows at all. Otherwise there is one row for each item, in the order of
// PlacementItems, even if no sector names it.
std::vector<TPlacementRow> PlacementRows(const TDirectionChart& chart) {
    std::vector<TPlacementRow> rows;
    if (CellOf(chart, ExcellentSector) == 0) {
        return rows;
    }
    for (const TPlacementItem item : PlacementItems) {
        // The reference stays valid because nothing is added to `rows` until the next turn of the
        // loop.
        TPlacementRow& row = rows.emplace_back(TPlacementRow{item, {}});
        for (const TSectorKind kind : SectorsNaming(item)) {
            row.Sectors.push_back({CellOf(chart, kind), kind});
        }
    }
    return rows;
}

TPhrase DirectionPhrase(std::size_t cell) {
    return TPhrase::Of(DirectionName(cell));
}

TPhrase SectorPhrase(TSectorKind kind) {
    return SectorCaption(kind);
}

TPhrase DirectionWith(std::size_t cell, TPhrase what) {
    //: A direction (%1) and what it holds (%2), e.g. "North East (Prosperity)".
    return TPhrase::Of(TESSIVAR_TEXT("Placement", "%1 (%2)"),
                       {DirectionPhrase(cell), std::move(what)});
}

TPhrase PlacedSectorPhrase(const TPlacedSector& sector) {
    return DirectionWith(sector.Cell, SectorPhrase(sector.Kind));
}

std::vector<TPlacementLine> PlacementLines(const TDirectionChart& chart) {
    std::vector<TPlacementLine> lines;
    for (const TPlacementRow& row : PlacementRows(chart)) {
        std::vector<TPhrase> sectors;
        bool good = false;
        bool bad = false;
        for (const TPlacedSector& sector : row.Sectors) {
            sectors.push_back(PlacedSectorPhrase(sector));
            good = good || IsGoodSector(sector.Kind);
            bad = bad || IsBadSector(sector.Kind);
        }
        const TItemEntry& entry = EntryOf(row.Item);
        std::optional<TPhrase> note;
        // An item whose sectors come from both groups needs a MixedNote in Items, or the note
        // would be an empty phrase. Rewording a sector's text can bring another item here.
        if (good && bad) {
            note = TPhrase::Of(entry.MixedNote);
        }
        lines.push_back({TPhrase::Of(entry.Name), PhraseList(std::move(sectors)), std::move(note)});
    }
    return lines;
}

// A note takes a line of its own right after its item, so there can be more lines of text than
// items.
std::vector<TPhrase> PlacementTextLines(const std::vector<TPlacementLine>& lines) {
    std::vector<TPhrase> text;
    for (const TPlacementLine& line : lines) {
        //: An item (%1) and the directions that suit it (%2).
        text.push_back(
            TPhrase::Of(TESSIVAR_TEXT("Placement", "%1: %2"), {line.Item, line.Sectors}));
        if (line.Note) {
            text.push_back(*line.Note);
        }
    }
    return text;
}

TSourceText PlacementHeading() {
    return TESSIVAR_TEXT("Placement", "What goes where:");
}

std::optional<TPhrase> KuaGroupLine(std::int16_t kua) {
    const TKuaGroup group = KuaGroupOf(kua);
    // A kua without a group gets no line, and leaving here keeps it from the element lookup below.
    if (group == TKuaGroup::None) {
        return std::nullopt;
    }
    // at() throws for a value beyond the table instead of reading past it.
    const TPhrase element =
        TPhrase::Of(ElementSources.at(static_cast<std::size_t>(KuaElementOf(kua))));
    const TPhrase caption = CentreCaption(kua);
    //: The trigram and kua (%1, e.g. "Kan (1)") and the kua's element (%2).
    constexpr TSourceText East = TESSIVAR_TEXT("Placement", "%1: East group, element %2");
    //: The trigram and kua (%1, e.g. "Kun (2)") and the kua's element (%2).
    constexpr TSourceText West = TESSIVAR_TEXT("Placement", "%1: West group, element %2");
    return TPhrase::Of(group == TKuaGroup::East ? East : West, {caption, element});
}

} // namespace tessivar
