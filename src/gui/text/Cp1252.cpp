// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/text/Cp1252.h"

#include "core/common/TextEncoding.h"

#include <QList>

namespace tessivar {

// Converts between stored bytes and Qt's text by way of UTF-32, so that a character QString holds
// as a surrogate pair crosses as one code.
QString DecodeText(std::string_view bytes) {
    const std::u32string text = DecodedText(bytes);
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QString DecodeTextLines(std::string_view bytes) {
    QString text = DecodeText(bytes);
    // Only the pair becomes LF; a CR standing alone stays in the text.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

std::string EncodeText(const QString& text) {
    const QList<uint> characters = text.normalized(QString::NormalizationForm_C).toUcs4();
    const std::u32string codes(characters.begin(), characters.end());
    return StoredText(codes);
}

} // namespace tessivar
