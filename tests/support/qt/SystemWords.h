// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstring>

namespace tessivar::testing {

// The system's words for an error code, in the locale this process and the
// programs it starts share, as the program passes them on: a test names the
// code it expects, so that it holds in any language.
inline QString SystemWords(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace tessivar::testing
