// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string_view>

namespace tessivar {

// Record texts may come from a file without their NUL: every read stops at the
// NUL or at the end of the field, whichever comes first.
template <std::size_t N>
constexpr std::string_view FieldText(const char (&field)[N]) {
    std::size_t length = 0;
    while (length < N && field[length] != '\0') {
        ++length;
    }
    return {field, length};
}

// Writes at most N - 1 characters and one NUL; the bytes behind that NUL stay
// as they were, because stored files keep them.
template <std::size_t N>
constexpr void StoreFieldText(char (&field)[N], std::string_view text) {
    const std::size_t length = text.size() < N - 1 ? text.size() : N - 1;
    for (std::size_t i = 0; i < length; ++i) {
        field[i] = text[i];
    }
    field[length] = '\0';
}

} // namespace tessivar
