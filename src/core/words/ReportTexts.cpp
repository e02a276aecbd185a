// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/words/ReportTexts.h"

#include "core/arithmetic/Numbers.h"

#include <array>

namespace tessivar {
namespace {

// Every text in these tables is the original program's, word for word, slips
// and all: "is would represent", "Furstrations", "disese", "Spirtual", and
// "inhandling", which comes of two pieces joined without a blank. A reading
// must read as it always has, so do not correct them; ReportTextsTest and the
// report dialog tests hold them to the letter.

//: A button's caption: %1 the trigram, %2 the kua number.
constexpr TSourceText CentreCaptionWords = TESSIVAR_TEXT("ReportTexts", "%1 (%2)");
//: %1 the trigram and the kua number, as "Kan (1)".
constexpr TSourceText KuaLineWords = TESSIVAR_TEXT("ReportTexts", "Kua and trigram: %1");
constexpr TSourceText TalentCaptionWords = TESSIVAR_TEXT("ReportTexts", "Talent Number: %1");
constexpr TSourceText LifeCaptionWords = TESSIVAR_TEXT("ReportTexts", "Life Number: %1");
//: %1 the Life Number, %2 what one more reduction makes of it, %3 that number's trait.
constexpr TSourceText ReducedLifeWords = TESSIVAR_TEXT(
    "ReportTexts", "Reduced once more, as numerology usually counts, %1 gives %2: %3");
//: The first line of a sector's text: %1 the sector's name, e.g. Prosperity; %2 its classical name
//: in pinyin, e.g. Sheng Qi, which a translation may give beside it.
constexpr TSourceText SectorHeadingWords = TESSIVAR_TEXT("ReportTexts", "This is your %1 sector.");
//: The same line for a chart without sectors (kua 0): %1 is empty.
constexpr TSourceText NoSectorHeadingWords = TESSIVAR_TEXT("BlankChart", "This is your %1 sector.");
constexpr TSourceText SuitableWords = TESSIVAR_TEXT("ReportTexts", "Suitable for:-.");
//: A line of dashes that underlines "Suitable for:-." above it; as long as that line.
constexpr TSourceText SuitableUnderline = TESSIVAR_TEXT("ReportTexts", "---------------");
//: %1 the trigram and the kua number, as "Kan (1)".
constexpr TSourceText KuaGroupWords =
    TESSIVAR_TEXT("ReportTexts", "You belong to the %1 kua group.");
//: %1 a direction, e.g. North West.
constexpr TSourceText DoorWords = TESSIVAR_TEXT(
    "ReportTexts", "Your most suitable house is a house with the main door facing %1.");
//: The same sentence where the chart has no direction to name; it ends as it stands.
constexpr TSourceText NoDoorWords =
    TESSIVAR_TEXT("ReportTexts", "Your most suitable house is a house with the main door facing ");

struct TSectorDescription {
    TSourceText Verdict;
    TSourceText Meaning;
    TSourceText Rooms;
};

// By sector kind; 0 and the centre (5) have no description.
constexpr std::array<TSectorDescription, 10> SectorDescriptions = {{
    {},
    {TESSIVAR_TEXT("ReportTexts", "Good Sector! The best location."),
     TESSIVAR_TEXT("ReportTexts", "This sector represents money luck and promotions."),
     TESSIVAR_TEXT("ReportTexts", "Bedroom, Main Door, Kitchen, beds, working desk.")},
    {TESSIVAR_TEXT("ReportTexts", "Good Sector!"),
     TESSIVAR_TEXT("ReportTexts", "This sector is ideal situation for speedy recovery."),
     TESSIVAR_TEXT("ReportTexts", "Beds, Doors, Master Bedroom and the dining table.")},
    {TESSIVAR_TEXT("ReportTexts", "Good Sector!"),
     TESSIVAR_TEXT("ReportTexts", "This sector is ideal situation for speedy recovery."),
     TESSIVAR_TEXT("ReportTexts", "Beds, Doors, Master Bedroom and the dining table.")},
    {TESSIVAR_TEXT("ReportTexts", "Very Good Sector! The Prime Location"),
     TESSIVAR_TEXT("ReportTexts", "This sector is ideal for vitality."),
     TESSIVAR_TEXT("ReportTexts", "Front Door. beds and religious altars.")},
    {},
    {TESSIVAR_TEXT("ReportTexts", "Bad Sector!"),
     TESSIVAR_TEXT("ReportTexts", "This sector is would represent Quarrels, Furstrations, "
                                  "Disputes and legal problems."),
     TESSIVAR_TEXT("ReportTexts", "Storeroom or toilet.")},
    {TESSIVAR_TEXT("ReportTexts", "Bad Sector!"),
     TESSIVAR_TEXT("ReportTexts", "This sector is would represent uneasy, theft, "
                                  "robbery and financial loss."),
     TESSIVAR_TEXT("ReportTexts", "Storeroom or toilet.")},
    {TESSIVAR_TEXT("ReportTexts", "Bad Sector!"),
     TESSIVAR_TEXT("ReportTexts", "This sector is would represent petty annoyances, "
                                  "disese, headaches, theft and infidelity."),
     TESSIVAR_TEXT("ReportTexts", "Toilet or kitchen.")},
    {TESSIVAR_TEXT("ReportTexts", "Bad Sector!"),
     TESSIVAR_TEXT("ReportTexts", "This sector is would represent poor health, "
                                  "accidents, misfortune and loss."),
     TESSIVAR_TEXT("ReportTexts", "Storeroom or Toilet.")},
}};

const TSectorDescription& DescriptionOf(TSectorKind kind) {
    return SectorDescriptions[kind >= 0 && kind <= 9 ? static_cast<std::size_t>(kind) : 0];
}

// By chart cell; the centre names no direction.
constexpr std::array<TSourceText, 10> DirectionTexts = {TSourceText{},
                                                        TESSIVAR_TEXT("Direction", "North West"),
                                                        TESSIVAR_TEXT("Direction", "North"),
                                                        TESSIVAR_TEXT("Direction", "North East"),
                                                        TESSIVAR_TEXT("Direction", "West"),
                                                        TSourceText{},
                                                        TESSIVAR_TEXT("Direction", "East"),
                                                        TESSIVAR_TEXT("Direction", "South West"),
                                                        TESSIVAR_TEXT("Direction", "South"),
                                                        TESSIVAR_TEXT("Direction", "South East")};

// Life Numbers 1..9.
constexpr std::array<TSourceText, 10> LifeTraits = {
    TSourceText{},
    TESSIVAR_TEXT("ReportTexts", "Independent and is a possible leader."),
    TESSIVAR_TEXT("ReportTexts", "Strong Character and is a possible actor."),
    TESSIVAR_TEXT("ReportTexts", "Creative and Idealistic."),
    TESSIVAR_TEXT("ReportTexts", "Neat and Orderly. However, likes changes and feel insecure."),
    TESSIVAR_TEXT("ReportTexts", "Enjoys danger, excitement and freedom."),
    TESSIVAR_TEXT("ReportTexts", "Honesty and helpful, but tend to let others take advantage."),
    TESSIVAR_TEXT("ReportTexts", "Likes to seek the truth, and is very calculative."),
    TESSIVAR_TEXT("ReportTexts", "Open minded, and hardworking."),
    TESSIVAR_TEXT("ReportTexts", "Clever and very good with managing finance."),
};

const TPhrase Blank = TPhrase::Verbatim("");

TPhrase Line(TSourceText source) {
    return TPhrase::Of(source);
}

TPhrase Details(std::vector<TPhrase> lines) {
    return TPhrase::Lines(std::move(lines)).BoundedTo(DetailsTextLimit);
}

bool HasLifeTrait(std::int16_t lifeValue) {
    return lifeValue >= 1 && lifeValue <= 9;
}

} // namespace

const TSourceText SectorInstructionText = TESSIVAR_TEXT(
    "ReportTexts", "Click each of the above buttons to view the details for the sector.");
const TSourceText NumberInstructionText = TESSIVAR_TEXT(
    "ReportTexts", "Click each of the above buttons to view the details for the number.");

TPhrase CentreCaption(std::int16_t kua) {
    return TPhrase::Of(CentreCaptionWords,
                       {TPhrase::Of(TrigramSource(kua)), TPhrase::NumberOf(kua)});
}

TPhrase KuaLine(std::int16_t kua) {
    return TPhrase::Of(KuaLineWords, {CentreCaption(kua)});
}

TSourceText DirectionName(std::size_t cell) {
    return DirectionTexts.at(cell);
}

TPhrase SectorCaption(TSectorKind kind) {
    return TPhrase::Of(SectorSource(kind));
}

TPhrase TalentCaption(std::int16_t talentValue) {
    return TPhrase::Of(TalentCaptionWords, {TPhrase::NumberOf(talentValue)});
}

TPhrase LifeCaption(std::int16_t lifeValue) {
    return TPhrase::Of(LifeCaptionWords, {TPhrase::NumberOf(lifeValue)});
}

std::string_view SectorRoomsText(TSectorKind kind) {
    return DescriptionOf(kind).Rooms.Text;
}

TPhrase SectorText(const TPhrase& caption, TSectorKind kind) {
    const TSectorDescription& description = DescriptionOf(kind);
    const bool described = *description.Verdict.Text != '\0';
    std::vector<TPhrase> lines = {
        described ? TPhrase::Of(SectorHeadingWords,
                                {caption, TPhrase::Verbatim(std::string(SectorPinyin(kind)))})
                  : TPhrase::Of(NoSectorHeadingWords, {caption})};
    if (described) {
        lines.insert(lines.end(),
                     {Blank, Line(description.Verdict), Blank, Line(description.Meaning), Blank,
                      Line(SuitableWords), Line(SuitableUnderline), Line(description.Rooms)});
    }
    lines.push_back(Blank);
    return Details(std::move(lines));
}

TPhrase CentreText(const TPhrase& caption, const TDirectionChart& chart) {
    TPhrase door = Line(NoDoorWords);
    // The centre button looks through them for the Excellent sector.
    for (std::size_t cell : OuterCells) {
        if (chart[cell] == ExcellentSector) {
            door = TPhrase::Of(DoorWords, {TPhrase::Of(DirectionTexts[cell])});
            break;
        }
    }
    return Details({TPhrase::Of(KuaGroupWords, {caption}), Blank, std::move(door)});
}

TPhrase TalentText(const TPhrase& caption) {
    return Details(
        {caption, Line(TESSIVAR_TEXT("ReportTexts", "This is your Spirtual Talent Number.")), Blank,
         Line(TESSIVAR_TEXT("ReportTexts", "Spirtual Talent Number represents how "
                                           "mature you are in handling matters.")),
         Blank,
         Line(TESSIVAR_TEXT("ReportTexts", "The larger the number the more mature you "
                                           "are inhandling matters."))});
}

TPhrase LifeText(const TPhrase& caption, std::int16_t lifeValue) {
    std::vector<TPhrase> lines = {
        caption, Line(TESSIVAR_TEXT("ReportTexts", "This is your Life Number.")),
        Blank,   Line(TESSIVAR_TEXT("ReportTexts", "Life Number represents your character.")),
        Blank,
    };
    // The single reduction leaves 10 to 13 for one birth date in five; the
    // usual count reduces once more, and the reading says so beside the number.
    const std::int16_t reduced = ReduceOnce(lifeValue);
    if (HasLifeTrait(lifeValue)) {
        lines.push_back(Line(LifeTraits[static_cast<std::size_t>(lifeValue)]));
    } else if (lifeValue > 9 && HasLifeTrait(reduced)) {
        lines.push_back(
            TPhrase::Of(ReducedLifeWords, {TPhrase::NumberOf(lifeValue), TPhrase::NumberOf(reduced),
                                           Line(LifeTraits[static_cast<std::size_t>(reduced)])}));
    }
    lines.push_back(Blank);
    return Details(std::move(lines));
}

} // namespace tessivar
