// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/reading/SolarYearNote.h"

#include "core/profile/ProfileRecord.h"
#include "core/readings/Numbers.h"

#include <chrono>
#include <string>
#include <string_view>

namespace tessivar {
namespace {

using namespace std::chrono;

// Pads to two digits: 5 gives "05", 12 gives "12". Values must not be negative, which holds for
// the hours and minutes counted from midnight below.
std::string TwoDigits(long value) {
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
}

// "4 Feb 1985, 05:12 China time"
std::string ChinaTimeText(sys_seconds instant) {
    // The shift is made on the instant itself, so the date and the clock both read as China's:
    // 21:12 UTC on 3 February becomes 05:12 on 4 February.
    const sys_seconds local = instant + ChinaStandardTime;
    // floor goes to the earlier midnight for instants before 1970 too, so local - day stays within
    // one day and is never negative.
    const sys_days day = floor<days>(local);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{local - day};
    // Day and month are cast to numbers so that they print without padding, and MonthWord is given
    // the month as decimal text. Seconds are dropped, not rounded: 05:12:59 reads 05:12.
    return std::to_string(static_cast<unsigned>(date.day())) + " " +
           std::string(MonthWord(std::to_string(static_cast<unsigned>(date.month())))) + " " +
           std::to_string(static_cast<int>(date.year())) + ", " + TwoDigits(time.hours().count()) +
           ":" + TwoDigits(time.minutes().count()) + " China time";
}

// The View menu's item that switches the count on, as it reads without its
// mnemonic; SolarYearTest holds it to the menu.
constexpr std::string_view SolarYearCommandName = "Count Years from the Start of Spring";

// "the year is 1984 and the kua is 7"
void AppendYearAndKua(TDetailsText& note, int year, std::string_view kuaVerb, std::uint16_t male) {
    // Writes a clause without a full stop, so callers can join several with their own punctuation.
    note.Append("the year is ");
    note.Append(std::to_string(year));
    note.Append(" and the kua ");
    // The verb brings its own trailing space, "is " or "would be ".
    note.Append(kuaVerb);
    // The kua is worked out from the very year just printed, so the two agree. For 1984 and a male
    // flag of 1: 1+9+8+4 = 22, 2+2 = 4, 11-4 = 7.
    note.Append(std::to_string(KuaNumber(std::to_string(year), male)));
}

// Paper has no menu to point to, so it gives the other count's year and kua.
void AppendCalendarCount(TDetailsText& note, const TSolarBirth& birth, std::uint16_t male) {
    // Continues a sentence the caller has begun and leaves the closing full stop to it.
    note.Append("; by the calendar, ");
    AppendYearAndKua(note, birth.CalendarYear, "is ", male);
}

// Reached only when the count is on and moved the year, so Solar.Year is CalendarYear - 1: a birth
// on 20 January 1985 reads 1984. The dialog's wording gives the year alone; the other one gives
// year and kua by both counts.
void ComposeCountedBefore(TDetailsText& note, const TSolarBirth& birth, std::uint16_t male,
                          TNoteReader reader) {
    note.Assign("Counted from the Start of Spring: born before ");
    note.Append(ChinaTimeText(birth.StartOfSpring));
    if (reader == TNoteReader::Dialog) {
        note.Append(", so the year is ");
        note.Append(std::to_string(birth.Solar.Year));
    } else {
        note.Append(", so ");
        AppendYearAndKua(note, birth.Solar.Year, "is ", male);
        AppendCalendarCount(note, birth, male);
    }
    note.Append(".");
}

// Takes no reader, as both get the same words. Solar.Year is here the calendar year, which holds
// from the printed instant on; earlier hours belong to Solar.Year - 1. For a male born on 4
// February 1985 that gives 1985 with kua 6, or 1984 with kua 7.
void ComposeOnTheDay(TDetailsText& note, const TSolarBirth& birth, std::uint16_t male) {
    note.Assign("Counted from the Start of Spring: it began on ");
    note.Append(ChinaTimeText(birth.StartOfSpring));
    note.Append(", so the kua depends on the hour of birth: from then on ");
    AppendYearAndKua(note, birth.Solar.Year, "is ", male);
    note.Append("; before then ");
    AppendYearAndKua(note, birth.Solar.Year - 1, "is ", male);
    note.Append(".");
}

// For a birth before the Start of Spring while the count is off: the kua is put as "would be",
// since the year in use is still the calendar's.
void ComposeWouldDiffer(TDetailsText& note, const TSolarBirth& birth, std::uint16_t male,
                        TNoteReader reader) {
    note.Assign("By the solar year, from the Start of Spring on ");
    note.Append(ChinaTimeText(birth.StartOfSpring));
    note.Append(", ");
    AppendYearAndKua(note, birth.Solar.Year, "would be ", male);
    if (reader == TNoteReader::Dialog) {
        note.Append("; to count so, choose ");
        note.Append(SolarYearCommandName);
        note.Append(" in the View menu.");
    } else {
        AppendCalendarCount(note, birth, male);
        note.Append(".");
    }
}

} // namespace

void ComposeSolarYearNote(TDetailsText& note, const TKuaYear& year, std::uint16_t male,
                          bool fromStartOfSpring, TNoteReader reader) {
    // Comes before the early return, so a date without a note does not keep the text of an earlier
    // call.
    note.Assign("");
    if (!year.Birth) {
        return;
    }
    const TSolarBirth& birth = *year.Birth;
    // SolarYearOf gives either the calendar year or the one before, so this is true just for
    // births dated before the Start of Spring.
    const bool moved = birth.Solar.Year != birth.CalendarYear;
    // On the day itself moved is false, so it needs a test of its own. With the count off, such a
    // birth gets no note.
    if (fromStartOfSpring && birth.Solar.OnStartOfSpringDay) {
        ComposeOnTheDay(note, birth, male);
    } else if (fromStartOfSpring && moved) {
        ComposeCountedBefore(note, birth, male, reader);
    } else if (moved) {
        ComposeWouldDiffer(note, birth, male, reader);
    }
}

} // namespace tessivar
