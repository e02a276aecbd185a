// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/files/PdfFonts.h"

#include "core/files/PdfToUnicode.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <regex>
#include <string>
#include <vector>

namespace tessivar {
namespace {

// A PDF laid out as Qt's writer lays one out: numbered objects, then the
// cross-reference table, the trailer and where the table starts.
std::string PdfOf(const std::vector<std::string>& objects) {
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t number = 1; number <= objects.size(); ++number) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(number) + " 0 obj\n" + objects[number - 1] + "\nendobj\n";
    }
    const std::size_t table = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        pdf += entry;
    }
    return pdf + "trailer\n<<\n/Size " + std::to_string(objects.size() + 1) +
           " \n/Root 1 0 R\n>>\nstartxref\n" + std::to_string(table) + " \n%%EOF\n";
}

// A font's map back to text as Qt writes it: glyph 1 to 4 as a list, 5 and 6
// as a range, the radicals U+2F63 and U+2F53 among them.
const std::string RadicalMap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                               "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                               "3 beginbfrange\n<0000> <0000> <0000>\n"
                               "<0001> <0004> [<0041> <2F63> <2F53> <4E00>]\n"
                               "<0005> <0006> <2F53>\nendbfrange\n"
                               "1 beginbfchar\n<0007> <2F00>\nendbfchar\nendcmap\nend\nend\n";
const std::string IdeographMap = "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
                                 "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n"
                                 "3 beginbfrange\n<0000> <0000> <0000>\n"
                                 "<0001> <0004> [<0041> <751F> <6C14> <4E00>]\n"
                                 "<0005> <0006> [<6C14> <6C34>]\nendbfrange\n"
                                 "1 beginbfchar\n<0007> <4E00>\nendbfchar\nendcmap\nend\nend\n";

std::string StreamOf(const std::string& data) {
    return "<< /Length " + std::to_string(data.size()) + " >>\nstream\n" + data + "\nendstream";
}

// A tagged font as Qt writes it (descriptor, CID font, Type0 font), one whose
// descriptor has no tag, one with no descriptor, a content stream whose bytes
// look like a font's name, and a font's map back to text.
const std::vector<std::string> Objects = {
    "<< /Type /Catalog >>",
    "<< /Length 24 >>\nstream\n/BaseFont /Demo-Bold q\nendstream",
    "<< /Type /FontDescriptor\n/FontName /ABCDEF+Demo-Bold\n/Flags 4 \n>>",
    "<< /Type /Font\n/Subtype /CIDFontType2\n/BaseFont /Demo-Bold\n/FontDescriptor 3 0 R\n>>",
    "<< /Type /Font\n/Subtype /Type0\n/BaseFont /Demo-Bold\n/DescendantFonts [4 0 R]>>",
    "<< /Type /FontDescriptor\n/FontName /Plain\n>>",
    "<< /Type /Font\n/Subtype /Type0\n/BaseFont /Plain\n>>",
    "<< /Type /Font\n/Subtype /Type0\n/BaseFont /Other\n>>",
    StreamOf(RadicalMap),
};

std::string Passed(const std::string& pdf, std::size_t pieceSize) {
    TPdfFonts tags;
    std::vector<unsigned char> out;
    const auto* bytes = reinterpret_cast<const unsigned char*>(pdf.data());
    for (std::size_t at = 0; at < pdf.size(); at += pieceSize) {
        tags.Pass({bytes + at, std::min(pieceSize, pdf.size() - at)}, out);
    }
    tags.Finish(out);
    return {out.begin(), out.end()};
}

std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Every offset of the table leads to its object, and startxref to the table.
void ExpectTableTrue(const std::string& pdf) {
    const std::size_t start = pdf.rfind("startxref\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t table = std::stoull(pdf.substr(start + 10));
    ASSERT_EQ(pdf.compare(table, 5, "xref\n"), 0) << pdf.substr(table, 20);
    const std::regex entry("(\\d{10}) 00000 n ");
    std::size_t number = 1;
    const std::string entries = pdf.substr(table, start - table);
    for (auto it = std::sregex_iterator(entries.begin(), entries.end(), entry);
         it != std::sregex_iterator(); ++it, ++number) {
        const std::size_t offset = std::stoull((*it)[1].str());
        EXPECT_EQ(pdf.compare(offset, std::to_string(number).size() + 6,
                              std::to_string(number) + " 0 obj"),
                  0)
            << "object " << number << " at " << offset;
    }
    EXPECT_EQ(number, Objects.size() + 1);
}

TEST(PdfFontsTest, FontsTakeTheirDescriptorsTagAndTheTableFollows) {
    const std::string pdf = PdfOf(Objects);
    const std::string tagged = Passed(pdf, pdf.size());
    EXPECT_EQ(Count(tagged, "/BaseFont /ABCDEF+Demo-Bold\n"), 2u);
    // The stream before the descriptor, a font with no tag and one with no
    // descriptor keep their names.
    EXPECT_EQ(Count(tagged, "/BaseFont /Demo-Bold"), 1u);
    EXPECT_EQ(Count(tagged, "/BaseFont /Plain\n"), 1u);
    EXPECT_EQ(Count(tagged, "/BaseFont /Other\n"), 1u);
    EXPECT_EQ(Count(tagged, StreamOf(IdeographMap)), 1u);
    EXPECT_EQ(tagged.size(), pdf.size() + 2 * 7 + IdeographMap.size() - RadicalMap.size());
    ExpectTableTrue(pdf);
    ExpectTableTrue(tagged);
}

// Qt writes in pieces of any size, a name or a key cut anywhere.
TEST(PdfFontsTest, PiecesOfAnySizeGiveTheSameBytes) {
    const std::string pdf = PdfOf(Objects);
    const std::string whole = Passed(pdf, pdf.size());
    for (std::size_t size = 1; size < 64; ++size) {
        ASSERT_EQ(Passed(pdf, size), whole) << "pieces of " << size;
    }
}

TEST(PdfFontsTest, APdfWithoutTaggedFontsIsPassedOnAsItIs) {
    std::vector<std::string> untagged = Objects;
    untagged[2] = "<< /Type /FontDescriptor\n/FontName /Demo-Bold\n>>";
    untagged.back() = StreamOf(IdeographMap);
    const std::string pdf = PdfOf(untagged);
    EXPECT_EQ(Passed(pdf, 7), pdf);
    EXPECT_EQ(Passed("", 1), "");
}

// Radicals in every form of the map become their ideographs; the sources, the
// glyphs, stay, even where their numbers are those of radicals.
TEST(PdfFontsTest, MapsBackToTextGiveIdeographsForRadicals) {
    EXPECT_EQ(WithIdeographsForRadicals(RadicalMap), IdeographMap);
    EXPECT_EQ(WithIdeographsForRadicals(IdeographMap), IdeographMap);
    const std::string glyphsLikeRadicals =
        "2 beginbfchar\n<2F63> <0041>\n<2F64> <2E81>\nendbfchar\n"
        "1 beginbfrange\n<2F53> <2F54> <0061>\nendbfrange\n";
    // U+2E87 stands for U+20628, beyond 16 bits: two code units.
    EXPECT_EQ(WithIdeographsForRadicals("1 beginbfchar\n<0003> <2E87>\nendbfchar\n"),
              "1 beginbfchar\n<0003> <D841DE28>\nendbfchar\n");
    EXPECT_EQ(WithIdeographsForRadicals(glyphsLikeRadicals),
              "2 beginbfchar\n<2F63> <0041>\n<2F64> <5382>\nendbfchar\n"
              "1 beginbfrange\n<2F53> <2F54> <0061>\nendbfrange\n");
}

} // namespace
} // namespace tessivar
