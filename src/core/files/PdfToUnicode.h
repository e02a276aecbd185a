// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tessivar {

// A PDF font's ToUnicode map (its bfchar and bfrange lines) with every CJK
// radical that it gives a glyph replaced by the ideograph the radical stands
// for (core/files/CjkRadicals.h). The program's texts and names hold no
// radicals: where a map gives one, it is the ideograph of the same glyph.
std::string WithIdeographsForRadicals(std::string_view cmap);

} // namespace tessivar
