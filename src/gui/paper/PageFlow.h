// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>
#include <span>

class QPagedPaintDevice;

namespace tessivar {

// The application's font at `size` points of the pages.
QFont PaperFont(int size, bool bold);

// A heading and its text, kept together on one page.
struct TPageBlock {
    QString Heading;
    QString Text;
};

// The pages of a PDF writer or a printer, filled from the top down in points.
// Each part (a reading) starts a page; every page's foot has the part's text,
// wrapped, and "Page N of M". A layout can first be run only to count its
// pages, so that M is known before the first page is painted.
class TPageFlow {
public:
    explicit TPageFlow(QPagedPaintDevice& device);
    TPageFlow(const TPageFlow&) = delete;
    TPageFlow& operator=(const TPageFlow&) = delete;

    // Runs `layout` without painting or handing out a page; how many it took.
    int CountPages(const std::function<void()>& layout);
    // The M of the footers.
    void SetPageCount(int pageCount) { PageCount = pageCount; }

    void StartPart(const QString& footerText);
    // Lays `layout` on this page after what is there, a gap between, where the
    // whole of it fits; returns false, having laid nothing, where it does not.
    bool FollowOn(const std::function<void()>& layout);
    // Whether `height` more points fit on this page.
    bool Fits(double height) const;
    void Title(const QString& text);
    void Heading(const QString& text);
    // Wraps at the margins; an empty line is a small gap, not a full line.
    void Paragraph(const QString& text);
    // Side by side, `columns` to a row, each row whole on one page.
    void Blocks(std::span<const TPageBlock> blocks, int columns);
    // Room of `height` points across the text, on this page or the next; the
    // painter draws there, or nullptr while only counting.
    QPainter* Band(double height, QRectF& area, bool gapAfter = true);
    // Two layouts side by side on one page: `right` in a column `rightWidth`
    // wide at the right, `left` in the rest before a gap; what follows comes
    // under the taller. Where either is taller than a page, one comes after
    // the other across the text.
    void SideBySide(const std::function<void()>& left, const std::function<void()>& right,
                    double rightWidth);

    // The width of the text, or of the column being laid.
    double TextWidth() const { return Width; }
    // False when the device could not be written.
    bool Finish();

private:
    class TTrial;
    enum class TFontRole { Title, Heading, Body, Footer };
    const QFont& FontOf(TFontRole role) const;
    double LineHeight(const QString& line, TFontRole role, double width);
    double ParagraphHeight(const QString& text, TFontRole role, double width);
    double DrawParagraph(const QString& text, TFontRole role, double x, double y, double width);
    double BlockHeight(const TPageBlock& block, double width);
    void DrawBlock(const TPageBlock& block, double x, double width);
    // The height `layout` takes laid from the top of a page in a column at
    // `left`, `width` wide; none where it takes more than a page.
    std::optional<double> HeightOnAPage(double left, double width,
                                        const std::function<void()>& layout);
    void MakeRoom(double height);
    void StartPage();
    void PaintFooter();

    QPagedPaintDevice& Device;
    QPainter Painter;
    double PageWidth = 0;
    double PageHeight = 0;
    double Y = 0;
    // The column being laid: the text between the margins, or one of SideBySide.
    double Left = 0;
    double Width = 0;
    int PageNumber = 0;
    int PageCount = 0;
    bool Counting = false;
    QString FooterText;
    QFont Fonts[4];
    // Each text is measured once, whatever the number of profiles.
    QHash<QString, double> Heights;
};

} // namespace tessivar
