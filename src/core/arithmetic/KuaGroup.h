// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tessivar {

// The East group's good directions are North, South, East and South East; the
// West group's the other four. A kua without a chart belongs to neither.
enum class TKuaGroup { None, East, West };

enum class TKuaElement { None, Water, Earth, Wood, Metal, Fire };

TKuaGroup KuaGroupOf(std::int16_t kua);
TKuaElement KuaElementOf(std::int16_t kua);

} // namespace tessivar
