// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reading/SolarYearNotice.h"

#include "core/profile/ProfileRecord.h"
#include "core/readings/Numbers.h"

#include <chrono>
#include <string>
#include <string_view>

namespace tessivar {
namespace {

using namespace std::chrono;

std::string TwoDigits(long value) {
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
}

// "4 Feb 1985, 05:12 China time"
std::string ChinaTimeText(sys_seconds instant) {
    const sys_seconds local = instant + ChinaStandardTime;
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{local - day};
    return std::to_string(static_cast<unsigned>(date.day())) + " " +
           std::string(MonthWord(std::to_string(static_cast<unsigned>(date.month())))) + " " +
           std::to_string(static_cast<int>(date.year())) + ", " + TwoDigits(time.hours().count()) +
           ":" + TwoDigits(time.minutes().count()) + " China time";
}

// The notices, with what the birth gives in braces: {spring} the instant the
// Start of Spring began, {year} and {kua} the solar year and the kua it gives,
// {year-1} and {kua-1} the year before and its kua. The last names the View
// menu's item as it reads without its mnemonic; SolarYearTest holds the two
// together.
constexpr std::string_view CountedBeforeNotice =
    "Counted from the Start of Spring: born before {spring}, so the year is {year}.";
constexpr std::string_view OnTheDayNotice =
    "Counted from the Start of Spring: it began on {spring}, so the kua depends on the hour of "
    "birth: from then on the year is {year} and the kua is {kua}; before then the year is "
    "{year-1} and the kua is {kua-1}.";
constexpr std::string_view WouldDifferNotice =
    "By the solar year, from the Start of Spring on {spring}, the year is {year} and the kua "
    "would be {kua}; to count so, choose Count Years from the Start of Spring in the View menu.";

std::string BirthFact(std::string_view name, const TSolarBirth& birth, std::uint16_t male) {
    if (name == "spring") {
        return ChinaTimeText(birth.StartOfSpring);
    }
    const std::string year = std::to_string(birth.Solar.Year - (name.ends_with("-1") ? 1 : 0));
    return name.starts_with("kua") ? std::to_string(KuaNumber(year, male)) : year;
}

void ComposeNotice(TDetailsText& notice, std::string_view words, const TSolarBirth& birth,
                   std::uint16_t male) {
    notice.Assign("");
    for (std::size_t open = words.find('{'); open != std::string_view::npos;
         open = words.find('{')) {
        const std::size_t close = words.find('}', open);
        notice.Append(words.substr(0, open));
        notice.Append(BirthFact(words.substr(open + 1, close - open - 1), birth, male));
        words.remove_prefix(close + 1);
    }
    notice.Append(words);
}

} // namespace

void ComposeSolarYearNotice(TDetailsText& notice, const TKuaYear& year, std::uint16_t male,
                            bool fromStartOfSpring) {
    notice.Assign("");
    if (!year.Birth) {
        return;
    }
    const TSolarBirth& birth = *year.Birth;
    const bool moved = birth.Solar.Year != birth.CalendarYear;
    if (fromStartOfSpring && birth.Solar.OnStartOfSpringDay) {
        ComposeNotice(notice, OnTheDayNotice, birth, male);
    } else if (fromStartOfSpring && moved) {
        ComposeNotice(notice, CountedBeforeNotice, birth, male);
    } else if (moved) {
        ComposeNotice(notice, WouldDifferNotice, birth, male);
    }
}

} // namespace tessivar
