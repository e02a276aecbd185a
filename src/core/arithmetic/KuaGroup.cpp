// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/arithmetic/KuaGroup.h"

#include <array>
#include <cstddef>

namespace tessivar {
namespace {

// Looks up the group and element of a kua in one table. Both public functions go through FactsOf,
// so they agree on which numbers have no chart.
struct TKuaFacts {
    TKuaGroup Group;
    TKuaElement Element;
};

// By kua 0 to 9; 0 and 5 have no chart.
constexpr std::array<TKuaFacts, 10> Facts = {{
    {TKuaGroup::None, TKuaElement::None},
    {TKuaGroup::East, TKuaElement::Water},
    {TKuaGroup::West, TKuaElement::Earth},
    {TKuaGroup::East, TKuaElement::Wood},
    {TKuaGroup::East, TKuaElement::Wood},
    {TKuaGroup::None, TKuaElement::None},
    {TKuaGroup::West, TKuaElement::Metal},
    {TKuaGroup::West, TKuaElement::Metal},
    {TKuaGroup::West, TKuaElement::Earth},
    {TKuaGroup::East, TKuaElement::Fire},
}};

// The range is tested before the cast, as a negative kua would become a huge index. Anything
// outside 0 to 9 shares the None entry of kua 0.
TKuaFacts FactsOf(std::int16_t kua) {
    return kua >= 0 && kua <= 9 ? Facts[static_cast<std::size_t>(kua)] : Facts[0];
}

} // namespace

TKuaGroup KuaGroupOf(std::int16_t kua) {
    return FactsOf(kua).Group;
}

TKuaElement KuaElementOf(std::int16_t kua) {
    return FactsOf(kua).Element;
}

} // namespace tessivar
