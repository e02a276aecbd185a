// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arithmetic/DirectionChart.h"

namespace tessivar {
namespace {

// Rows by kua 0..9; columns are cells 1..9 (NW, N, NE, W, centre, E, SW, S, SE).
constexpr std::array<std::array<TSectorKind, 9>, 10> RatingsByKua = {{
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {8, 4, 7, 6, 5, 2, 9, 3, 1},
    {3, 9, 1, 2, 5, 6, 4, 8, 7},
    {7, 2, 8, 9, 5, 4, 6, 1, 3},
    {6, 1, 9, 8, 5, 3, 7, 2, 4},
    {0, 0, 0, 0, 0, 0, 0, 0, 0},
    {4, 8, 2, 1, 5, 7, 3, 9, 6},
    {1, 6, 3, 4, 5, 9, 2, 7, 8},
    {2, 7, 4, 3, 5, 8, 1, 6, 9},
    {9, 3, 6, 7, 5, 1, 8, 4, 2},
}};

// A sector of the compass chart by its kind, and the classical name a
// translation may give beside it.
struct TSectorName {
    TSourceText Name;
    const char* Pinyin;
};
constexpr std::array<TSectorName, 10> SectorNames = {{
    {},
    //: A good sector of the compass chart, in Chinese Sheng Qi.
    {TESSIVAR_TEXT("Sector", "Prosperity"), "Sheng Qi"},
    //: A good sector of the compass chart, in Chinese Tian Yi.
    {TESSIVAR_TEXT("Sector", "Health"), "Tian Yi"},
    //: A good sector of the compass chart, in Chinese Yan Nian.
    {TESSIVAR_TEXT("Sector", "Longevity"), "Yan Nian"},
    //: The best sector of the compass chart, in Chinese Fu Wei.
    {TESSIVAR_TEXT("Sector", "Excellent"), "Fu Wei"},
    {},
    //: A bad sector of the compass chart, in Chinese Huo Hai.
    {TESSIVAR_TEXT("Sector", "Disaster"), "Huo Hai"},
    //: A bad sector of the compass chart, in Chinese Wu Gui.
    {TESSIVAR_TEXT("Sector", "Spook"), "Wu Gui"},
    //: A bad sector of the compass chart, in Chinese Liu Sha.
    {TESSIVAR_TEXT("Sector", "Irritation"), "Liu Sha"},
    //: The worst sector of the compass chart, in Chinese Jue Ming.
    {TESSIVAR_TEXT("Sector", "Death"), "Jue Ming"},
}};

const TSectorName& NameOf(TSectorKind kind) {
    return SectorNames[kind >= 0 && kind <= 9 ? static_cast<std::size_t>(kind) : 0];
}

} // namespace

void FillDirectionChart(TDirectionChart& chart, std::int16_t kua) {
    const auto& row = RatingsByKua[kua >= 0 && kua <= 9 ? static_cast<std::size_t>(kua) : 0];
    for (std::size_t cell = 1; cell <= 9; ++cell) {
        chart[cell] = row[cell - 1];
    }
}

TSourceText SectorSource(TSectorKind kind) {
    return NameOf(kind).Name;
}

std::string_view SectorPinyin(TSectorKind kind) {
    const char* pinyin = NameOf(kind).Pinyin;
    return pinyin != nullptr ? pinyin : "";
}

const char* SectorName(TSectorKind kind) {
    return SectorSource(kind).Text;
}

} // namespace tessivar
