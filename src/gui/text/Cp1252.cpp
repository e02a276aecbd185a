// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/text/Cp1252.h"

#include "core/common/Cp1252.h"

namespace tessivar {
namespace {

char ByteOf(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<char>(c);
    }
    for (std::size_t i = 0; i < Cp1252HighControlRange.size(); ++i) {
        if (Cp1252HighControlRange[i] == c) {
            return static_cast<char>(0x80 + i);
        }
    }
    return '?';
}

} // namespace

QString DecodeCp1252(std::string_view bytes) {
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes) {
        text.append(QChar(Cp1252Char(static_cast<unsigned char>(byte))));
    }
    return text;
}

QString DecodeCp1252Lines(std::string_view bytes) {
    QString text = DecodeCp1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string EncodeCp1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar c : text) {
        bytes.push_back(ByteOf(c.unicode()));
    }
    return bytes;
}

} // namespace tessivar
