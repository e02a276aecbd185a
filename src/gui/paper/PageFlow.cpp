// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/PageFlow.h"

#include "core/report/PaperTexts.h"
#include "gui/text/Translated.h"

#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <algorithm>

namespace tessivar {
namespace {

// Points; fonts are sized in points too, as pixels of the scaled painter.
constexpr double PointsPerInch = 72;
constexpr double Margin = 40;
constexpr double FooterGap = 12;
// On an A4 page 842 points high the text may reach down to 842 - 40 - 48 = 754; the footer starts
// FooterGap lower, at 766.
constexpr double FooterSpace = 48;
constexpr double ParagraphGap = 8;
// Between two parts on one page.
constexpr double PartGap = 20;
constexpr double ColumnGap = 18;
// Where a line is 15 points high, an empty one moves the text down by 15 * 0.4 = 6.
constexpr double EmptyLineShare = 0.4;
constexpr int TitleSize = 18;
constexpr int HeadingSize = 13;
constexpr int BodySize = 11;
constexpr int FooterSize = 9;
constexpr double Unbounded = 1e6;
// The program's texts repeat; list texts do not, so the cache is kept small.
constexpr qsizetype HeightsKept = 2048;

} // namespace

QFont PaperFont(int size, bool bold) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(size);
    font.setBold(bold);
    // No ligatures: "fi" stays two letters for a search and for pdftotext.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

TPageFlow::TPageFlow(QPagedPaintDevice& device)
    : Device(device), Fonts{PaperFont(TitleSize, true), PaperFont(HeadingSize, true),
                            PaperFont(BodySize, false), PaperFont(FooterSize, false)} {
    Painter.begin(&Device);
    // At 1200 dpi a point is 1200 / 72 = 16.67 device pixels, so a page 9921 pixels wide is about
    // 595 points. Each axis uses its own resolution, as the two may differ.
    const double perPoint = Device.logicalDpiX() / PointsPerInch;
    Painter.scale(perPoint, Device.logicalDpiY() / PointsPerInch);
    PageWidth = Device.width() / perPoint;
    PageHeight = Device.height() * PointsPerInch / Device.logicalDpiY();
    Left = Margin;
    Width = PageWidth - 2 * Margin;
}

bool TPageFlow::Finish() {
    return Painter.end();
}

// A layout only counted, after which the flow is where it was.
class TPageFlow::TTrial {
public:
    explicit TTrial(TPageFlow& flow)
        : Flow(flow), PageNumber(flow.PageNumber), Y(flow.Y), Left(flow.Left), Width(flow.Width),
          Counting(flow.Counting), FooterText(flow.FooterText) {
        // From here StartPage takes no page from the device and texts are not painted, while
        // PageNumber and Y move as they would in print. Heights measured meanwhile stay in the
        // cache, since they hold outside the trial too.
        flow.Counting = true;
    }
    TTrial(const TTrial&) = delete;
    TTrial& operator=(const TTrial&) = delete;
    ~TTrial() {
        Flow.PageNumber = PageNumber;
        Flow.Y = Y;
        Flow.Left = Left;
        Flow.Width = Width;
        // Trials nest: a FollowOn or SideBySide inside CountPages must leave this true, so the
        // earlier value comes back, not plain false.
        Flow.Counting = Counting;
        Flow.FooterText = FooterText;
    }

    // The page the flow was on before the trial.
    int PageBefore() const { return PageNumber; }

private:
    TPageFlow& Flow;
    const int PageNumber;
    const double Y;
    const double Left;
    const double Width;
    const bool Counting;
    const QString FooterText;
};

int TPageFlow::CountPages(const std::function<void()>& layout) {
    const TTrial trial(*this);
    PageNumber = 0;
    layout();
    // The result is taken before `trial` is destroyed and puts the old page number back.
    return PageNumber;
}

const QFont& TPageFlow::FontOf(TFontRole role) const {
    // Indexed by the enum's value, so the constructor must list the fonts in the order of
    // TFontRole.
    return Fonts[static_cast<int>(role)];
}

void TPageFlow::StartPart(const QString& footerText) {
    // Set before StartPage, which paints the footer with it at once.
    FooterText = footerText;
    StartPage();
}

bool TPageFlow::FollowOn(const std::function<void()>& layout) {
    if (PageNumber == 0) {
        return false;
    }
    bool fits = false;
    {
        // The inner block ends the trial, and so puts Y and the page number back, before the real
        // layout below. A layout that fits runs twice and must lay the same both times.
        const TTrial trial(*this);
        Y += PartGap;
        layout();
        // An unchanged number means that nothing in the layout had to start a page; one that calls
        // StartPart therefore never fits.
        fits = PageNumber == trial.PageBefore();
    }
    if (fits) {
        Y += PartGap;
        layout();
    }
    return fits;
}

bool TPageFlow::Fits(double height) const {
    return Y + height <= PageHeight - Margin - FooterSpace;
}

void TPageFlow::StartPage() {
    // The device is on its first page once the painter has begun, so newPage is called from the
    // second page on.
    if (PageNumber > 0 && !Counting) {
        Device.newPage();
    }
    // Raised in a trial too: CountPages, FollowOn and HeightOnAPage get their answers from it.
    ++PageNumber;
    Y = Margin;
    if (!Counting) {
        PaintFooter();
    }
}

// The page number at the right, the part's text wrapped in the room left of it.
void TPageFlow::PaintFooter() {
    const QString number = Translated(PageNumberText(PageNumber, PageCount));
    const QFont& font = FontOf(TFontRole::Footer);
    Painter.setFont(font);
    Painter.setPen(Qt::black);
    const double top = PageHeight - Margin - FooterSpace + FooterGap;
    const double width = PageWidth - 2 * Margin;
    const double numberWidth = Painter.fontMetrics().horizontalAdvance(number);
    // With 515 points between the margins and a number 50 wide, the text wraps at 515 - 50 - 18 =
    // 447.
    const QRectF text(Margin, top, width - numberWidth - ColumnGap, FooterSpace);
    Painter.drawText(text, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, FooterText);
    Painter.drawText(QRectF(Margin, top, width, FooterSpace), Qt::AlignRight | Qt::AlignTop,
                     number);
}

// May move Y to the top of a new page, so callers read Y after this call, not before.
void TPageFlow::MakeRoom(double height) {
    if (!Fits(height)) {
        StartPage();
    }
}

double TPageFlow::LineHeight(const QString& line, TFontRole role, double width) {
    // The same line wraps differently by font and width, so both are in the key. They come first,
    // and as numbers hold no bar, one within the line causes no mix-up.
    const QString key = QString::number(static_cast<int>(role)) + QLatin1Char('|') +
                        QString::number(width) + QLatin1Char('|') + line;
    const auto known = Heights.constFind(key);
    if (known != Heights.constEnd()) {
        return *known;
    }
    Painter.setFont(FontOf(role));
    const double height =
        Painter.boundingRect(QRectF(0, 0, width, Unbounded), Qt::TextWordWrap, line).height();
    // Emptying the whole cache costs no more than measuring again.
    if (Heights.size() >= HeightsKept) {
        Heights.clear();
    }
    Heights.insert(key, height);
    return height;
}

double TPageFlow::ParagraphHeight(const QString& text, TFontRole role, double width) {
    double height = 0;
    const double empty = LineHeight(QStringLiteral(" "), role, width) * EmptyLineShare;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        height += line.isEmpty() ? empty : LineHeight(line, role, width);
    }
    return height;
}

// Returns the height drawn.
double TPageFlow::DrawParagraph(const QString& text, TFontRole role, double x, double y,
                                double width) {
    const double empty = LineHeight(QStringLiteral(" "), role, width) * EmptyLineShare;
    double at = y;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (line.isEmpty()) {
            at += empty;
            continue;
        }
        const double height = LineHeight(line, role, width);
        // Only the painting is skipped in a trial; `at` still moves on, so the height returned is
        // the same.
        if (!Counting) {
            Painter.setFont(FontOf(role));
            Painter.setPen(Qt::black);
            Painter.drawText(QRectF(x, at, width, height), Qt::TextWordWrap, line);
        }
        at += height;
    }
    return at - y;
}

void TPageFlow::Title(const QString& text) {
    const double height = ParagraphHeight(text, TFontRole::Title, TextWidth());
    MakeRoom(height);
    Y += DrawParagraph(text, TFontRole::Title, Left, Y, TextWidth()) + ParagraphGap;
}

void TPageFlow::Heading(const QString& text) {
    const double height = ParagraphHeight(text, TFontRole::Heading, TextWidth());
    MakeRoom(height);
    Y += DrawParagraph(text, TFontRole::Heading, Left, Y, TextWidth()) + ParagraphGap / 2;
}

void TPageFlow::Paragraph(const QString& text) {
    // Measured whole and moved whole to the next page where it does not fit. The gap after it is
    // not part of the room asked for, so a text that just fits stays here.
    const double height = ParagraphHeight(text, TFontRole::Body, TextWidth());
    MakeRoom(height);
    Y += DrawParagraph(text, TFontRole::Body, Left, Y, TextWidth()) + ParagraphGap;
}

double TPageFlow::BlockHeight(const TPageBlock& block, double width) {
    return ParagraphHeight(block.Heading, TFontRole::Heading, width) + ParagraphGap / 2 +
           ParagraphHeight(block.Text, TFontRole::Body, width);
}

// Leaves Y alone, so that the blocks of a row share one top; Blocks moves on after the row. The
// spacing must match BlockHeight.
void TPageFlow::DrawBlock(const TPageBlock& block, double x, double width) {
    const double heading = DrawParagraph(block.Heading, TFontRole::Heading, x, Y, width);
    DrawParagraph(block.Text, TFontRole::Body, x, Y + heading + ParagraphGap / 2, width);
}

void TPageFlow::Blocks(std::span<const TPageBlock> blocks, int columns) {
    // Two columns in 515 points are (515 - 18) / 2 = 248.5 wide, the second starting 266.5 right
    // of the first. `columns` must be at least 1.
    const double width = (TextWidth() - (columns - 1) * ColumnGap) / columns;
    for (std::size_t first = 0; first < blocks.size(); first += static_cast<std::size_t>(columns)) {
        // The last row may be short: five blocks in two columns make rows of 2, 2 and 1, the last
        // keeping its column's width.
        const std::span<const TPageBlock> row = blocks.subspan(
            first, std::min<std::size_t>(static_cast<std::size_t>(columns), blocks.size() - first));
        double height = 0;
        for (const TPageBlock& block : row) {
            height = std::max(height, BlockHeight(block, width));
        }
        MakeRoom(height);
        for (std::size_t column = 0; column < row.size(); ++column) {
            DrawBlock(row[column], Left + static_cast<double>(column) * (width + ColumnGap), width);
        }
        Y += height + ParagraphGap;
    }
}

// `area` is set and Y moves on even while counting, so both runs take the same room. A caller that
// changes the painter's transform or clipping must put it back, since later texts use the same
// painter.
QPainter* TPageFlow::Band(double height, QRectF& area, bool gapAfter) {
    MakeRoom(height);
    area = QRectF(Left, Y, TextWidth(), height);
    Y += height + (gapAfter ? ParagraphGap : 0);
    return Counting ? nullptr : &Painter;
}

std::optional<double> TPageFlow::HeightOnAPage(double left, double width,
                                               const std::function<void()>& layout) {
    const TTrial trial(*this);
    // Measured as from the top of a page, wherever the flow is now, so the answer tells whether
    // the layout fits on any page at all.
    Y = Margin;
    Left = left;
    Width = width;
    layout();
    return PageNumber == trial.PageBefore() ? std::optional<double>(Y - Margin) : std::nullopt;
}

void TPageFlow::SideBySide(const std::function<void()>& left, const std::function<void()>& right,
                           double rightWidth) {
    const double textLeft = Left;
    const double textWidth = Width;
    // With 515 points and a right column of 200, the left one is 515 - 200 - 18 = 297 wide.
    const double leftWidth = textWidth - rightWidth - ColumnGap;
    const double rightLeft = textLeft + leftWidth + ColumnGap;
    const std::optional<double> leftHeight = HeightOnAPage(textLeft, leftWidth, left);
    const std::optional<double> rightHeight = HeightOnAPage(rightLeft, rightWidth, right);
    if (!leftHeight || !rightHeight) {
        // The trials have put Left and Width back, so both layouts run across the full text width
        // and may break over pages.
        left();
        right();
        return;
    }
    const double height = std::max(*leftHeight, *rightHeight);
    // Room for the taller side is made first, so neither layout starts a page midway and `top`
    // holds for both.
    MakeRoom(height);
    const double top = Y;
    Width = leftWidth;
    left();
    Y = top;
    Left = rightLeft;
    Width = rightWidth;
    right();
    // The right side may end higher than the left: from a top of 100, heights of 120 and 80 leave
    // Y at 180, and this moves it to 220.
    Y = top + height;
    Left = textLeft;
    Width = textWidth;
}

} // namespace tessivar
