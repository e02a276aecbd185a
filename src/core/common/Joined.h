// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace tessivar {

// The pieces appended one after the other, where "x" + string would read
// better: GCC 12 warns wrongly (-Wrestrict) at -O3 of the insert in front that
// makes, not of appends.
inline std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string joined;
    for (const std::string_view piece : pieces) {
        joined += piece;
    }
    return joined;
}

} // namespace tessivar
