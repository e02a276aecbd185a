// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tessivar {

// Record texts are Windows-1252 bytes; these are the only conversions between
// them and what Qt shows.
//
// Not QStringEncoder("windows-1252"): Qt 6.4 has that codec only through ICU
// (QStringConverter::encodingForName knows no such built-in encoding), and it
// encodes a character without a Windows-1252 byte as 0x1A (checked here:
// "a\u20AC\u0109\u2603b" gives 61 80 1A 1A 62), where this program wants the
// '?' that Windows' own conversion puts in.
QString DecodeCp1252(std::string_view bytes);
// The same for a text of the readings, whose lines end in CR LF: as Qt's
// plain text, each line ending in LF.
QString DecodeCp1252Lines(std::string_view bytes);

// Characters without a Windows-1252 byte become '?', which no field accepts.
std::string EncodeCp1252(const QString& text);

} // namespace tessivar
