// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/ArgumentBytes.h"

#include <cstddef>

namespace tessivar {
namespace {

// Carries arguments through QString and back without losing a byte. ArgumentText takes valid UTF-8
// sequences one at a time from SequenceAt and turns each byte that starts none into an escape,
// this base plus the byte. ArgumentBytes reverses that, with AppendUtf8 encoding whatever is not
// an escape.
constexpr char16_t EscapeBase = 0xDC00;

struct TSequence {
    std::size_t Length = 0; // 0: no valid sequence here
    char32_t CodePoint = 0;
};

// The valid UTF-8 sequence at the start of `bytes` (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF).
TSequence SequenceAt(std::string_view bytes) {
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {1, lead};
    }
    std::size_t length = 0;
    char32_t codePoint = 0;
    char32_t least = 0;
    // C0 and C1 are left out, as they could only begin overlong forms. C3 A9 gives (3 << 6) | 0x29
    // = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, codePoint = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, codePoint = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, codePoint = lead & 0x07, least = 0x10000;
    } else {
        return {};
    }
    // A sequence cut off by the end of the text is invalid, and the loop below must not read past
    // it.
    if (bytes.size() < length) {
        return {};
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return {};
        }
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    // E0 80 80 decodes to 0, below the least value 0x800 for three bytes, and is refused as
    // overlong; ED A0 80 gives the surrogate 0xD800.
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return {};
    }
    return {length, codePoint};
}

void AppendUtf8(std::string& bytes, char32_t codePoint) {
    const auto add = [&bytes](char32_t value) { bytes += static_cast<char>(value); };
    if (codePoint < 0x80) {
        add(codePoint);
    } else if (codePoint < 0x800) {
        add(0xC0 | (codePoint >> 6));
        add(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        add(0xE0 | (codePoint >> 12));
        add(0x80 | ((codePoint >> 6) & 0x3F));
        add(0x80 | (codePoint & 0x3F));
    } else {
        add(0xF0 | (codePoint >> 18));
        add(0x80 | ((codePoint >> 12) & 0x3F));
        add(0x80 | ((codePoint >> 6) & 0x3F));
        add(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

QString ArgumentText(std::string_view bytes) {
    QString text;
    while (!bytes.empty()) {
        const TSequence sequence = SequenceAt(bytes);
        if (sequence.Length == 0) {
            // Only one byte is consumed, so a valid sequence right after it is still found. Byte
            // 0xFF becomes U+DCFF.
            text += QChar(static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(bytes[0])));
            bytes.remove_prefix(1);
            continue;
        }
        const char32_t codePoint = sequence.CodePoint;
        text += QString::fromUcs4(&codePoint, 1);
        bytes.remove_prefix(sequence.Length);
    }
    return text;
}

std::string ArgumentBytes(const QString& text) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        // Pairs go first, because the low half of a real character can look like an escape:
        // U+1F480 is D83D DC80, and DC80 alone would become byte 0x80.
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            AppendUtf8(bytes, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
            ++i;
        } else if (unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF) {
            bytes += static_cast<char>(unit - EscapeBase);
        } else {
            AppendUtf8(bytes, unit);
        }
    }
    return bytes;
}

} // namespace tessivar
