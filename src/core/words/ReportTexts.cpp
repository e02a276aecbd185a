// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/words/ReportTexts.h"

#include "core/arithmetic/Numbers.h"

#include <array>
#include <initializer_list>
#include <span>

namespace tessivar {
namespace {

// Every text in these tables is the original program's, word for word, slips
// and all: "is would represent", "Furstrations", "disese", "Spirtual", and
// "inhandling", which comes of two pieces joined without a blank. A reading
// must read as it always has, so do not correct them; ReportTextsTest and the
// report dialog tests hold them to the letter.

constexpr std::string_view CentreCaptionPattern = "%s (%s)";
constexpr std::string_view KuaLinePattern = "Kua and trigram: %s";
constexpr std::string_view TalentCaptionPattern = "Talent Number: %s";
constexpr std::string_view LifeCaptionPattern = "Life Number: %s";
constexpr std::string_view ReducedLifePattern =
    "Reduced once more, as numerology usually counts, %s gives %s: %s";

struct TSectorDescription {
    std::string_view Verdict;
    std::string_view Meaning;
    std::string_view Rooms;
};

// By sector kind; 0 and the centre (5) have no description.
constexpr std::array<TSectorDescription, 10> SectorDescriptions = {{
    {},
    {"Good Sector! The best location.", "This sector represents money luck and promotions.",
     "Bedroom, Main Door, Kitchen, beds, working desk."},
    {"Good Sector!", "This sector is ideal situation for speedy recovery.",
     "Beds, Doors, Master Bedroom and the dining table."},
    {"Good Sector!", "This sector is ideal situation for speedy recovery.",
     "Beds, Doors, Master Bedroom and the dining table."},
    {"Very Good Sector! The Prime Location", "This sector is ideal for vitality.",
     "Front Door. beds and religious altars."},
    {},
    {"Bad Sector!",
     "This sector is would represent Quarrels, Furstrations, "
     "Disputes and legal problems.",
     "Storeroom or toilet."},
    {"Bad Sector!",
     "This sector is would represent uneasy, theft, "
     "robbery and financial loss.",
     "Storeroom or toilet."},
    {"Bad Sector!",
     "This sector is would represent petty annoyances, "
     "disese, headaches, theft and infidelity.",
     "Toilet or kitchen."},
    {"Bad Sector!",
     "This sector is would represent poor health, "
     "accidents, misfortune and loss.",
     "Storeroom or Toilet."},
}};

const TSectorDescription& DescriptionOf(TSectorKind kind) {
    return SectorDescriptions[kind >= 0 && kind <= 9 ? static_cast<std::size_t>(kind) : 0];
}

// By chart cell; the centre names no direction.
constexpr std::array<std::string_view, 10> DirectionTexts = {
    "", "North West.", "North.",      "North East.", "West.",
    "", "East.",       "South West.", "South.",      "South East."};

// Life Numbers 1..9.
constexpr std::array<std::string_view, 10> LifeTraits = {
    "",
    "Independent and is a possible leader.",
    "Strong Character and is a possible actor.",
    "Creative and Idealistic.",
    "Neat and Orderly. However, likes changes and feel insecure.",
    "Enjoys danger, excitement and freedom.",
    "Honesty and helpful, but tend to let others take advantage.",
    "Likes to seek the truth, and is very calculative.",
    "Open minded, and hardworking.",
    "Clever and very good with managing finance.",
};

constexpr std::array<std::string_view, 8> TalentPieces = {
    LineBreak,
    "This is your Spirtual Talent Number.",
    LineBreak,
    LineBreak,
    "Spirtual Talent Number represents how mature "
    "you are in handling matters.",
    LineBreak,
    LineBreak,
    "The larger the number the more mature you are in"
    "handling matters.",
};

// Followed by the trait, when there is one.
constexpr std::array<std::string_view, 7> LifePieces = {
    LineBreak,
    "This is your Life Number.",
    LineBreak,
    LineBreak,
    "Life Number represents your character.",
    LineBreak,
    LineBreak,
};

// Each %s takes the next value, in order.
std::string FillPattern(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    const auto* value = values.begin();
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern.substr(at, 2) == "%s" && value != values.end()) {
            text.append(*value++);
            ++at;
        } else {
            text.push_back(pattern[at]);
        }
    }
    return text;
}

bool HasLifeTrait(std::int16_t lifeValue) {
    return lifeValue >= 1 && lifeValue <= 9;
}

void AppendAll(TDetailsText& details, std::span<const std::string_view> pieces) {
    for (std::string_view piece : pieces) {
        details.Append(piece);
    }
}

} // namespace

std::string CentreCaption(std::int16_t kua) {
    return FillPattern(CentreCaptionPattern, {TrigramName(kua), std::to_string(kua)});
}

std::string KuaLine(std::int16_t kua) {
    return FillPattern(KuaLinePattern, {CentreCaption(kua)});
}

std::string_view DirectionName(std::size_t cell) {
    const std::string_view text = DirectionTexts.at(cell);
    return text.substr(0, text.empty() ? 0 : text.size() - 1);
}

std::string TalentCaption(std::int16_t talentValue) {
    return FillPattern(TalentCaptionPattern, {std::to_string(talentValue)});
}

std::string LifeCaption(std::int16_t lifeValue) {
    return FillPattern(LifeCaptionPattern, {std::to_string(lifeValue)});
}

void ComposeSectorHeading(TDetailsText& details, std::string_view caption) {
    details.Assign("This is your ");
    details.Append(caption);
    details.Append(" sector.");
    details.Append(LineBreak);
}

std::string_view SectorRoomsText(TSectorKind kind) {
    return DescriptionOf(kind).Rooms;
}

void AppendSectorDescription(TDetailsText& details, TSectorKind kind) {
    const TSectorDescription& description = DescriptionOf(kind);
    if (description.Verdict.empty()) {
        return;
    }
    const std::array<std::string_view, 13> pieces = {
        LineBreak, description.Verdict, LineBreak,         LineBreak, description.Meaning,
        LineBreak, LineBreak,           "Suitable for:-.", LineBreak, "---------------",
        LineBreak, description.Rooms,   LineBreak,
    };
    AppendAll(details, pieces);
}

void ComposeCentreText(TDetailsText& details, std::string_view caption,
                       const TDirectionChart& chart) {
    details.Assign("You belong to the ");
    details.Append(caption);
    details.Append(" kua group.");
    details.Append(LineBreak);
    details.Append(LineBreak);
    details.Append("Your most suitable house is a house with the main door facing ");
    // The centre button looks through them for the Excellent sector.
    for (std::size_t cell : OuterCells) {
        if (chart[cell] == ExcellentSector) {
            details.Append(DirectionTexts[cell]);
            break;
        }
    }
}

void ComposeTalentText(TDetailsText& details, std::string_view caption) {
    details.Assign(caption);
    AppendAll(details, TalentPieces);
}

void ComposeLifeText(TDetailsText& details, std::string_view caption, std::int16_t lifeValue) {
    details.Assign(caption);
    AppendAll(details, LifePieces);
    if (HasLifeTrait(lifeValue)) {
        details.Append(LifeTraits[static_cast<std::size_t>(lifeValue)]);
        details.Append(LineBreak);
        return;
    }
    // The single reduction leaves 10 to 13 for one birth date in five; the
    // usual count reduces once more, and the reading says so beside the number.
    const std::int16_t reduced = ReduceOnce(lifeValue);
    if (lifeValue > 9 && HasLifeTrait(reduced)) {
        details.Append(
            FillPattern(ReducedLifePattern, {std::to_string(lifeValue), std::to_string(reduced),
                                             LifeTraits[static_cast<std::size_t>(reduced)]}));
        details.Append(LineBreak);
    }
}

} // namespace tessivar
