// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace tessivar {

// The only conversions between the bytes of records and readings and what Qt
// shows. Bytes are Windows-1252 as the original program wrote them, or UTF-8
// where they read as UTF-8 (core/common/TextEncoding.h).
//
// Not QStringDecoder("windows-1252"): Qt 6.4 has that codec only through ICU
// (QStringConverter::encodingForName knows no such built-in encoding), and it
// encodes a character without a Windows-1252 byte as 0x1A (checked here:
// "a\u20AC\u0109\u2603b" gives 61 80 1A 1A 62).
QString DecodeText(std::string_view bytes);
// The same for a text of the readings, whose lines end in CR LF: as Qt's
// plain text, each line ending in LF.
QString DecodeTextLines(std::string_view bytes);

// The bytes that store a typed text: Windows-1252 where it holds every
// character, else UTF-8. Composed accents are composed first (NFC), so that
// an e with a combining acute is stored as the one byte of e acute.
std::string EncodeText(const QString& text);

} // namespace tessivar
