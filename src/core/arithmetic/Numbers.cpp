// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arithmetic/Numbers.h"

#include <array>
#include <string>

namespace tessivar {

// Derives the numbers of a birth date from the digits of its text fields. DigitSum skips whatever
// is not a digit, so no field needs parsing first, and an empty one counts 0. KuaNumber,
// TalentNumber and LifeNumber build on that sum, and ReduceOnce brings it down by a single pass,
// so a result can still have two digits. The trigram functions then name a kua.
std::int16_t DigitSum(std::string_view text) {
    int sum = 0;
    for (char c : text) {
        if (c == '\0') {
            break;
        }
        if (c >= '0' && c <= '9') {
            sum += c - '0';
        }
    }
    return static_cast<std::int16_t>(sum);
}

// One pass only: 29 becomes 11, not 2. Negative values pass through unchanged.
std::int16_t ReduceOnce(std::int16_t value) {
    return value > 9 ? DigitSum(std::to_string(value)) : value;
}

// For 1990 the digits sum to 19 and c is 10: a male gets 11 - 10 = 1, a female 14, reduced to 5
// and replaced by 8.
std::int16_t KuaNumber(std::string_view year, std::uint16_t male) {
    const bool isMale = male == 1;
    const std::int16_t c = ReduceOnce(DigitSum(year));
    const std::int16_t kua = ReduceOnce(static_cast<std::int16_t>(isMale ? 11 - c : c + 4));
    if (kua == 5) {
        return isMale ? 2 : 8;
    }
    return kua;
}

TSourceText TrigramSource(std::int16_t kua) {
    static constexpr std::array<TSourceText, 10> Names = {TSourceText{},
                                                          //: The trigram Kan, water (坎).
                                                          TESSIVAR_TEXT("Trigram", "Kan"),
                                                          //: The trigram Kun, earth (坤).
                                                          TESSIVAR_TEXT("Trigram", "Kun"),
                                                          //: The trigram Zhen, thunder (震).
                                                          TESSIVAR_TEXT("Trigram", "Chen"),
                                                          //: The trigram Xun, wind (巽).
                                                          TESSIVAR_TEXT("Trigram", "Xun"),
                                                          TSourceText{},
                                                          //: The trigram Qian, heaven (乾).
                                                          TESSIVAR_TEXT("Trigram", "Qian"),
                                                          //: The trigram Dui, lake (兑).
                                                          TESSIVAR_TEXT("Trigram", "Dui"),
                                                          //: The trigram Gen, mountain (艮).
                                                          TESSIVAR_TEXT("Trigram", "Gen"),
                                                          //: The trigram Li, fire (离).
                                                          TESSIVAR_TEXT("Trigram", "Li")};
    // Kua 0 and 5 hold empty entries, and numbers outside the table share that of 0.
    return kua >= 0 && kua <= 9 ? Names[static_cast<std::size_t>(kua)] : Names[0];
}

const char* TrigramName(std::int16_t kua) {
    return TrigramSource(kua).Text;
}

// Left unreduced: 25 December 1990 gives 19 + 3 + 7 = 29, which LifeNumber turns into 11.
std::int16_t TalentNumber(std::string_view year, std::string_view month, std::string_view day) {
    return static_cast<std::int16_t>(DigitSum(year) + DigitSum(month) + DigitSum(day));
}

std::int16_t LifeNumber(std::string_view year, std::string_view month, std::string_view day) {
    return ReduceOnce(TalentNumber(year, month, day));
}

} // namespace tessivar
