// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <map>
#include <span>
#include <string>
#include <vector>

namespace tessivar {

// Qt's PDF writer embeds only the glyphs a document uses and tags that subset
// in the font's descriptor ("QCCAAA+DejaVuSans"), but names the font itself
// without the tag, so PDF readers (pdffonts among them) take it for the whole
// font. This gives each font the tag of its descriptor on the way to the file
// and moves the cross-reference table's offsets by the bytes it adds. The PDF
// comes in pieces of any size and goes on in pieces; nothing but a name's
// worth of bytes is held back.
class TPdfFontTags {
public:
    // Appends to `out` what `in` becomes.
    void Pass(std::span<const unsigned char> in, std::vector<unsigned char>& out);
    // Appends what was held back; the PDF is complete.
    void Finish(std::vector<unsigned char>& out);

private:
    void PassBody(bool last, std::vector<unsigned char>& out);
    void PassTable(bool last, std::vector<unsigned char>& out);
    std::size_t Moved(std::size_t offset) const;
    void Emit(std::size_t count, std::vector<unsigned char>& out);

    // Bytes received but not yet passed on, and where they began in the PDF.
    std::string Held;
    std::size_t HeldAt = 0;
    bool InTable = false;
    bool StartLineNext = false;
    // A font's name without its tag, and the tag with its "+".
    std::map<std::string, std::string, std::less<>> Tags;
    // Where in the PDF a tag went in, in order.
    std::vector<std::size_t> Insertions;
};

} // namespace tessivar
