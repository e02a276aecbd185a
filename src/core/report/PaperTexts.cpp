// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/PaperTexts.h"

#include "core/layout/DialogTemplates.h"

namespace tessivar {
namespace {

constexpr std::string_view HeadingSeparator = ": ";
constexpr std::string_view GoodDirectionsLabel = "Good directions: ";
constexpr std::string_view BadDirectionsLabel = "Bad directions: ";
constexpr std::string_view GoodWord = "good";
constexpr std::string_view BadWord = "bad";
constexpr std::string_view ExportTitleStart = "Readings of ";
constexpr std::string_view ProfilesWord = " profiles";

bool InGroup(TSectorKind kind, TSectorGroup group) {
    return group == TSectorGroup::Good ? IsGoodSector(kind) : IsBadSector(kind);
}

} // namespace

std::string_view ReadingTitleText(const TReading& reading) {
    return reading.Kind == TReadingKind::House ? HouseReportDialogTemplate.Caption.Text
                                               : NumerologyDialogTemplate.Caption.Text;
}

std::string SectorPageHeading(const TReadingButton& sector) {
    std::string heading(sector.Description);
    if (!sector.Caption.empty()) {
        heading.append(HeadingSeparator).append(sector.Caption);
    }
    return heading;
}

std::string DirectionsLine(const TReading& reading, TSectorGroup group) {
    std::string directions;
    for (const TReadingButton& button : reading.Buttons) {
        if (InGroup(button.Kind, group)) {
            directions.append(directions.empty() ? "" : ", ")
                .append(button.Description)
                .append(" (")
                .append(button.Caption)
                .append(")");
        }
    }
    if (directions.empty()) {
        return {};
    }
    return std::string(group == TSectorGroup::Good ? GoodDirectionsLabel : BadDirectionsLabel) +
           directions;
}

std::string_view SectorGroupWord(TSectorKind kind) {
    if (IsGoodSector(kind)) {
        return GoodWord;
    }
    return IsBadSector(kind) ? BadWord : std::string_view();
}

std::string PageNumberText(int page, int pageCount) {
    return "Page " + std::to_string(page) + " of " + std::to_string(pageCount);
}

std::string ReadingDocumentTitle(const TReading& reading) {
    return std::string(ReadingTitleText(reading)).append(HeadingSeparator).append(reading.ListText);
}

std::string ExportDocumentTitle(std::size_t profileCount, std::string_view onlyListText) {
    if (profileCount == 1) {
        return std::string(ExportTitleStart).append(onlyListText);
    }
    return std::string(ExportTitleStart).append(std::to_string(profileCount)).append(ProfilesWord);
}

} // namespace tessivar
