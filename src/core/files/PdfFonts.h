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

// Mends two faults of the fonts in Qt's PDF on the way to the file:
// - Qt embeds only the glyphs a document uses and tags that subset in the
//   font's descriptor ("QCCAAA+DejaVuSans"), but names the font itself
//   without the tag, so readers (pdffonts among them) take it for the whole
//   font: each font gets the tag of its descriptor.
// - Qt's map from glyphs back to text gives a glyph the lowest code point the
//   font draws with it, a CJK radical where the font shares the glyph with an
//   ideograph, so the text of 生气 came back as ⽣⽓: the maps give the
//   ideographs (core/files/PdfToUnicode.h).
// The cross-reference table's offsets move by the bytes changed. The PDF comes
// in pieces of any size and goes on in pieces; nothing but a name or one map
// is held back.
class TPdfFonts {
public:
    // Appends to `out` what `in` becomes.
    void Pass(std::span<const unsigned char> in, std::vector<unsigned char>& out);
    // Appends what was held back; the PDF is complete.
    void Finish(std::vector<unsigned char>& out);

private:
    void PassBody(bool last, std::vector<unsigned char>& out);
    void PassTable(bool last, std::vector<unsigned char>& out);
    // False to wait for more bytes.
    bool PassName(std::string_view key, std::size_t found, bool last,
                  std::vector<unsigned char>& out);
    bool PassStream(std::size_t found, bool last, std::vector<unsigned char>& out);
    std::size_t Moved(std::size_t offset) const;
    void Emit(std::size_t count, std::vector<unsigned char>& out);
    void Replace(std::size_t count, std::string_view by, std::vector<unsigned char>& out);

    // Bytes received but not yet passed on, and where they began in the PDF.
    std::string Held;
    std::size_t HeldAt = 0;
    bool InTable = false;
    bool StartLineNext = false;
    // A font's name without its tag, and the tag with its "+".
    std::map<std::string, std::string, std::less<>> Tags;
    // Where in the PDF bytes were changed, in order, and by how many the PDF
    // grew there.
    struct TChange {
        std::size_t At;
        std::ptrdiff_t Growth;
    };
    std::vector<TChange> Changes;
};

} // namespace tessivar
