// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/PaperTexts.h"

#include "core/common/PhraseList.h"
#include "core/layout/DialogTemplates.h"
#include "core/words/ReportTexts.h"

#include <vector>

namespace tessivar {
namespace {

//: A heading and what it names: %1 a direction or a reading's title, %2 the sector or the profile.
constexpr TSourceText HeadingWords = TESSIVAR_TEXT("PaperTexts", "%1: %2");
//: %1 a list of directions, each with its sector, as "North (Excellent), East (Health)".
constexpr TSourceText GoodDirectionsWords = TESSIVAR_TEXT("PaperTexts", "Good directions: %1");
//: %1 a list of directions, each with its sector, as "North West (Irritation), West (Disaster)".
constexpr TSourceText BadDirectionsWords = TESSIVAR_TEXT("PaperTexts", "Bad directions: %1");
//: A direction and its sector: %1 the direction, %2 the sector.
constexpr TSourceText DirectionSectorWords = TESSIVAR_TEXT("PaperTexts", "%1 (%2)");
//: Under a sector's name in a printed chart cell.
constexpr TSourceText GoodWord = TESSIVAR_TEXT("PaperTexts", "good");
constexpr TSourceText BadWord = TESSIVAR_TEXT("PaperTexts", "bad");
//: The foot of a page: %1 its number, %2 the number of pages.
constexpr TSourceText PageNumberWords = TESSIVAR_TEXT("PaperTexts", "Page %1 of %2");
//: A PDF's title: %1 the profile's line in the list.
constexpr TSourceText ExportOneWords = TESSIVAR_TEXT("PaperTexts", "Readings of %1");
//: A PDF's title: %1 how many profiles it holds (two or more).
constexpr TSourceText ExportManyWords = TESSIVAR_TEXT("PaperTexts", "Readings of %1 profiles");

// A blank chart's cells have none; the centre always has its kua.
bool HasCaption(const TReadingButton& sector) {
    return sector.Caption.Kind != TPhrase::TKind::Sentence || *sector.Caption.Source.Text != '\0';
}

bool InGroup(TSectorKind kind, TSectorGroup group) {
    return group == TSectorGroup::Good ? IsGoodSector(kind) : IsBadSector(kind);
}

} // namespace

TSourceText ReadingTitleText(const TReading& reading) {
    return reading.Kind == TReadingKind::House ? HouseReportDialogTemplate.Caption
                                               : NumerologyDialogTemplate.Caption;
}

TPhrase SectorPageHeading(const TReadingButton& sector) {
    TPhrase direction = TPhrase::Of(sector.Description);
    if (!HasCaption(sector)) {
        return direction;
    }
    return TPhrase::Of(HeadingWords, {std::move(direction), sector.Caption});
}

std::optional<TPhrase> DirectionsLine(const TReading& reading, TSectorGroup group) {
    std::vector<TPhrase> directions;
    for (const TReadingButton& button : reading.Buttons) {
        if (InGroup(button.Kind, group)) {
            directions.push_back(TPhrase::Of(DirectionSectorWords,
                                             {TPhrase::Of(button.Description), button.Caption}));
        }
    }
    if (directions.empty()) {
        return std::nullopt;
    }
    return TPhrase::Of(group == TSectorGroup::Good ? GoodDirectionsWords : BadDirectionsWords,
                       {PhraseList(std::move(directions))});
}

TSourceText SectorGroupWord(TSectorKind kind) {
    if (IsGoodSector(kind)) {
        return GoodWord;
    }
    return IsBadSector(kind) ? BadWord : TSourceText{};
}

TPhrase PageNumberText(int page, int pageCount) {
    return TPhrase::Of(PageNumberWords, {TPhrase::NumberOf(page), TPhrase::NumberOf(pageCount)});
}

TPhrase ReadingDocumentTitle(const TReading& reading) {
    return TPhrase::Of(HeadingWords, {TPhrase::Of(ReadingTitleText(reading)), reading.ListText});
}

TPhrase ExportDocumentTitle(std::size_t profileCount, const TPhrase& onlyListText) {
    if (profileCount == 1) {
        return TPhrase::Of(ExportOneWords, {onlyListText});
    }
    return TPhrase::Of(ExportManyWords,
                       {TPhrase::NumberOf(static_cast<std::int64_t>(profileCount))});
}

} // namespace tessivar
