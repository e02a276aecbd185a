// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/report/SolarYearNotice.h"

#include "core/arithmetic/Numbers.h"
#include "core/profile/ProfileRecord.h"
#include "core/words/ReportTexts.h"

#include <array>
#include <chrono>
#include <string>
#include <string_view>

namespace tessivar {
namespace {

using namespace std::chrono;

std::string TwoDigits(long value) {
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
}

//: %1 a date, %2 a time of day (hours:minutes), both by China Standard Time.
constexpr TSourceText ChinaTimeWords = TESSIVAR_TEXT("SolarYearNotice", "%1, %2 China time");

// "4 Feb 1985, 05:12 China time"
TPhrase ChinaTimeText(sys_seconds instant) {
    const sys_seconds local = instant + ChinaStandardTime;
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{local - day};
    return TPhrase::Of(ChinaTimeWords,
                       {BirthDatePhrase(std::to_string(static_cast<unsigned>(date.day())),
                                        std::to_string(static_cast<unsigned>(date.month())),
                                        std::to_string(static_cast<int>(date.year()))),
                        TPhrase::Verbatim(TwoDigits(time.hours().count()) + ":" +
                                          TwoDigits(time.minutes().count()))});
}

// What a notice's placeholders give, in their order.
enum class TFact { Spring, Year, Kua, YearBefore, KuaBefore, Calendar, KuaCalendar };

struct TNotice {
    TSourceText Words;
    std::array<TFact, 5> Facts;
};

constexpr std::array<TFact, 5> BothCounts = {TFact::Spring, TFact::Year, TFact::Kua,
                                             TFact::Calendar, TFact::KuaCalendar};

// %1 is when the Start of Spring began, %2 and %3 the solar year and the kua it
// gives, %4 and %5 the calendar's, or the year before and its kua. The dialog's
// may name the View menu's item, as it reads without its mnemonic (SolarYearTest
// holds the two together); paper has no menu to point to, so it gives the other
// count instead.
struct TNoticeWords {
    TNotice Dialog;
    TNotice Paper;
};

constexpr TNoticeWords CountedBeforeNotice = {
    //: %1 the date and time the Start of Spring began, %2 the solar year counted.
    {TESSIVAR_TEXT("SolarYearNotice",
                   "Counted from the Start of Spring: born before %1, so the year is %2."),
     BothCounts},
    //: %1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua,
    //: %4 and %5 the calendar year and its kua.
    {TESSIVAR_TEXT("SolarYearNotice",
                   "Counted from the Start of Spring: born before %1, so the year is %2 and the "
                   "kua is %3; by the calendar, the year is %4 and the kua is %5."),
     BothCounts},
};
//: %1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua from
//: then on, %4 and %5 the year before and its kua.
constexpr TNotice OnTheDayWords = {
    TESSIVAR_TEXT("SolarYearNotice",
                  "Counted from the Start of Spring: it began on %1, so the kua depends on the "
                  "hour of birth: from then on the year is %2 and the kua is %3; before then the "
                  "year is %4 and the kua is %5."),
    {TFact::Spring, TFact::Year, TFact::Kua, TFact::YearBefore, TFact::KuaBefore}};
constexpr TNoticeWords OnTheDayNotice = {OnTheDayWords, OnTheDayWords};
constexpr TNoticeWords WouldDifferNotice = {
    //: %1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua.
    //: "Count Years from the Start of Spring" is the View menu's item: use its words.
    {TESSIVAR_TEXT("SolarYearNotice",
                   "By the solar year, from the Start of Spring on %1, the year is %2 and the kua "
                   "would be %3; to count so, choose Count Years from the Start of Spring in the "
                   "View menu."),
     BothCounts},
    //: %1 the date and time the Start of Spring began, %2 and %3 the solar year and its kua,
    //: %4 and %5 the calendar year and its kua.
    {TESSIVAR_TEXT("SolarYearNotice",
                   "By the solar year, from the Start of Spring on %1, the year is %2 and the kua "
                   "would be %3; by the calendar, the year is %4 and the kua is %5."),
     BothCounts},
};

int YearOf(TFact fact, const TSolarBirth& birth) {
    switch (fact) {
    case TFact::Calendar:
    case TFact::KuaCalendar:
        return birth.CalendarYear;
    case TFact::YearBefore:
    case TFact::KuaBefore:
        return birth.Solar.Year - 1;
    default:
        return birth.Solar.Year;
    }
}

TPhrase FactPhrase(TFact fact, const TSolarBirth& birth, std::uint16_t male) {
    if (fact == TFact::Spring) {
        return ChinaTimeText(birth.StartOfSpring);
    }
    const int year = YearOf(fact, birth);
    const bool isKua = fact == TFact::Kua || fact == TFact::KuaBefore || fact == TFact::KuaCalendar;
    return TPhrase::NumberOf(isKua ? KuaNumber(std::to_string(year), male) : year);
}

TPhrase NoticeOf(const TNotice& notice, const TSolarBirth& birth, std::uint16_t male) {
    std::vector<TPhrase> values;
    for (TFact fact : notice.Facts) {
        values.push_back(FactPhrase(fact, birth, male));
    }
    return TPhrase::Of(notice.Words, std::move(values)).BoundedTo(DetailsTextLimit);
}

} // namespace

std::optional<TPhrase> SolarYearNotice(const TKuaYear& year, std::uint16_t male,
                                       bool fromStartOfSpring, TNoticeReader reader) {
    if (!year.Birth) {
        return std::nullopt;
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
    if (words == nullptr) {
        return std::nullopt;
    }
    return NoticeOf(reader == TNoticeReader::Dialog ? words->Dialog : words->Paper, birth, male);
}

} // namespace tessivar
