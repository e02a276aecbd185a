// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/PlanImage.h"

#include "core/files/WholeFile.h"
#include "core/profile/HomesFile.h"
#include "gui/text/FileErrorText.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <cstdlib>
#include <memory>
#include <poppler-qt6.h>

namespace tessivar {
namespace {

// The first page of a PDF is drawn at this resolution: fine enough for a
// plan's words on an A4 page, small enough to turn and tint at once.
constexpr double PdfPageDpi = 100;

// Stands for contents that could not be used, not for a failed read, so there is no system error
// to put in Code.
TFailure NotAPlan(const std::filesystem::path& file) {
    //: %1 is the plan's file name.
    return {.What = TPhrase::Of(TESSIVAR_TEXT("PlanImage", "The plan %1 could not be read: it is "
                                                           "no PNG or JPEG picture and no PDF."),
                                {TPhrase::Verbatim(file.string())}),
            .Subject = file,
            .Code = {}};
}

// Gives a null image for a PDF that does not load, is locked by a password or has no first page;
// LoadPlanImage turns that into a failure.
QImage FirstPdfPage(const QByteArray& bytes) {
    const std::unique_ptr<Poppler::Document> document = Poppler::Document::loadFromData(bytes);
    if (!document || document->isLocked() || document->numPages() < 1) {
        return {};
    }
    const std::unique_ptr<Poppler::Page> page = document->page(0);
    if (!page) {
        return {};
    }
    document->setRenderHint(Poppler::Document::Antialiasing);
    document->setRenderHint(Poppler::Document::TextAntialiasing);
    // The hints above have to be set before this call to take effect. At 100 dots per inch an A4
    // page comes out at about 827 by 1169 pixels.
    return page->renderToImage(PdfPageDpi, PdfPageDpi);
}

// Adds up the differences of the four channels, so small shifts from JPEG compression or smoothing
// still count as background. Against opaque white, a grey of 245 differs by 30 and is near; one of
// 240 differs by 45 and is not.
bool ColourNear(QRgb a, QRgb b) {
    constexpr int Tolerance = 40;
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
               std::abs(qBlue(a) - qBlue(b)) + std::abs(qAlpha(a) - qAlpha(b)) <=
           Tolerance;
}

} // namespace

TResult<QImage> LoadPlanImage(const std::filesystem::path& file) {
    const TWholeFile whole = ReadWholeFile(file, PlanFileLimit);
    if (!whole.Status) {
        //: %1 is the plan's file name, %2 the system's reason.
        return TFailure{.What = TPhrase::Of(
                            TESSIVAR_TEXT("PlanImage", "The plan %1 could not be read: %2"),
                            {TPhrase::Verbatim(file.string()),
                             TPhrase::Verbatim(FileErrorText(whole.Status.Failure).toStdString())}),
                        .Subject = file,
                        .Code = whole.Status.Failure.Code};
    }
    const QByteArray bytes(whole.Bytes.data(), static_cast<qsizetype>(whole.Bytes.size()));
    QImage image;
    // The kind is told from the contents, so a wrong file extension does no harm.
    if (bytes.startsWith("%PDF-")) {
        image = FirstPdfPage(bytes);
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        QImageReader reader(&buffer);
        const QByteArray format = reader.format();
        // Qt may be able to decode other formats too; asking for the format before reading leaves
        // those null, to be refused below.
        if (format == "png" || format == "jpeg") {
            image = reader.read();
        }
    }
    if (image.isNull()) {
        return NotAPlan(file);
    }
    // One pixel format for callers, and the one DrawnArea reads.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QRect DrawnArea(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
    // The loop below reads each scan line as an array of QRgb, which holds only for 32-bit pixels
    // like these.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    // The top left pixel alone stands for the background.
    const QRgb background = pixels.pixel(0, 0);
    // Start values turned inside out, so the first differing pixel sets all four sides, and a
    // right still at -1 afterwards means none was found.
    int left = pixels.width(), top = pixels.height(), right = -1, bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x) {
            if (!ColourNear(line[x], background)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return pixels.rect();
    }
    // Both corners belong to the rectangle: pixels at (10, 5) and (40, 30) give a box 31 wide and
    // 26 high.
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace tessivar
