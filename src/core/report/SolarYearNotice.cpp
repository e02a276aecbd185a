// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/SolarYearNotice.h"

#include "core/arithmetic/Numbers.h"
#include "core/profile/ProfileRecord.h"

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
// {year-1} and {kua-1} the year before and its kua, {calendar} and
// {kua-calendar} the calendar's. The dialog's may name the View menu's item,
// as it reads without its mnemonic (SolarYearTest holds the two together);
// paper has no menu to point to, so it gives the other count instead.
struct TNoticeWords {
    std::string_view Dialog;
    std::string_view Paper;
};

constexpr TNoticeWords CountedBeforeNotice = {
    "Counted from the Start of Spring: born before {spring}, so the year is {year}.",
    "Counted from the Start of Spring: born before {spring}, so the year is {year} and the kua "
    "is {kua}; by the calendar, the year is {calendar} and the kua is {kua-calendar}.",
};
constexpr std::string_view OnTheDayWords =
    "Counted from the Start of Spring: it began on {spring}, so the kua depends on the hour of "
    "birth: from then on the year is {year} and the kua is {kua}; before then the year is "
    "{year-1} and the kua is {kua-1}.";
constexpr TNoticeWords OnTheDayNotice = {OnTheDayWords, OnTheDayWords};
constexpr TNoticeWords WouldDifferNotice = {
    "By the solar year, from the Start of Spring on {spring}, the year is {year} and the kua "
    "would be {kua}; to count so, choose Count Years from the Start of Spring in the View menu.",
    "By the solar year, from the Start of Spring on {spring}, the year is {year} and the kua "
    "would be {kua}; by the calendar, the year is {calendar} and the kua is {kua-calendar}.",
};

int YearOf(std::string_view fact, const TSolarBirth& birth) {
    if (fact.ends_with("calendar")) {
        return birth.CalendarYear;
    }
    return birth.Solar.Year - (fact.ends_with("-1") ? 1 : 0);
}

void AppendFact(TDetailsText& notice, std::string_view fact, const TSolarBirth& birth,
                std::uint16_t male) {
    if (fact == "spring") {
        notice.Append(ChinaTimeText(birth.StartOfSpring));
        return;
    }
    const std::string year = std::to_string(YearOf(fact, birth));
    notice.Append(fact.starts_with("kua") ? std::to_string(KuaNumber(year, male)) : year);
}

void ComposeNotice(TDetailsText& notice, std::string_view words, const TSolarBirth& birth,
                   std::uint16_t male) {
    notice.Assign("");
    for (std::size_t open = words.find('{'); open != std::string_view::npos;
         open = words.find('{')) {
        const std::size_t close = words.find('}', open);
        notice.Append(words.substr(0, open));
        AppendFact(notice, words.substr(open + 1, close - open - 1), birth, male);
        words.remove_prefix(close + 1);
    }
    notice.Append(words);
}

} // namespace

void ComposeSolarYearNotice(TDetailsText& notice, const TKuaYear& year, std::uint16_t male,
                            bool fromStartOfSpring, TNoticeReader reader) {
    notice.Assign("");
    if (!year.Birth) {
        return;
    }
    const TSolarBirth& birth = *year.Birth;
    const bool moved = birth.Solar.Year != birth.CalendarYear;
    const TNoticeWords* words = nullptr;
    if (fromStartOfSpring && birth.Solar.OnStartOfSpringDay) {
        words = &OnTheDayNotice;
    } else if (fromStartOfSpring && moved) {
        words = &CountedBeforeNotice;
    } else if (moved) {
        words = &WouldDifferNotice;
    }
    if (words != nullptr) {
        ComposeNotice(notice, reader == TNoticeReader::Dialog ? words->Dialog : words->Paper, birth,
                      male);
    }
}

} // namespace tessivar
