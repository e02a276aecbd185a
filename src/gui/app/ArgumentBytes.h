// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tessivar {

// A command-line argument's bytes as text and back, without loss, so that a
// folder name that is not UTF-8 names the same folder after parsing: valid
// UTF-8 becomes its characters, every other byte b the lone surrogate
// U+DC00 + b (b is 0x80 or more), which no valid UTF-8 stands for.
QString ArgumentText(std::string_view bytes);
std::string ArgumentBytes(const QString& text);

} // namespace tessivar
