// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/Banner.h"

#include "core/ProgramFacts.h"
#include "gui/widgets/TextPainting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <array>
#include <cmath>

namespace tessivar {
namespace {

const QColor DiscColour(200, 200, 200);
const QColor StripColour(255, 204, 0);
const QColor BandColour(200, 0, 0);
const QColor StripeColour(255, 200, 0);
const QColor TextColour(0, 0, 0);
const QColor HighlightColour(255, 255, 255);

struct TBannerText {
    const char* Text;
    int X, Y;
};

constexpr const char* Title = "Self Evaluation Zizi Vira Tools";
constexpr std::array Headings = {
    TBannerText{"List of User Profile", 20, 50},
    TBannerText{"Help Menu", 20, 160},
    TBannerText{"List of Reports", 20, 250},
};
constexpr const char* Logo = "Zizi Vira";
constexpr const char* Subtitle = "Software for home & office";
constexpr const char* WebAddress = "www.zizivira.example";
constexpr const char* Version = "Version " TESSIVAR_RELEASE;

constexpr const char* FontFace = "Arial";
constexpr int FontCharWidth = 10;
constexpr int Bold = 700;

// The client area's edges; Right and Bottom are exclusive.
struct TEdges {
    int Left, Top, Right, Bottom, Width;
};

// One of the banner's own texts, in the pen the painter holds.
void DrawLatin1Text(QPainter& painter, int x, int y, const char* text) {
    DrawTextFromTopLeft(painter, x, y, QString::fromLatin1(text));
}

int TextWidth(const QPainter& painter, const char* text) {
    return painter.fontMetrics().horizontalAdvance(QString::fromLatin1(text));
}

// Qt's pixel size is the em height; the banner's sizes are cell heights.
int PixelSizeForCellHeight(QFont font, int cellHeight) {
    font.setPixelSize(cellHeight);
    const int atCellHeight = QFontMetrics(font).height();
    int best = cellHeight;
    int bestError = std::abs(atCellHeight - cellHeight);
    const int guess = std::max(1, static_cast<int>(std::lround(double(cellHeight) * cellHeight /
                                                               std::max(1, atCellHeight))));
    for (int size = std::max(1, guess - 2); size <= guess + 2; ++size) {
        font.setPixelSize(size);
        const int error = std::abs(QFontMetrics(font).height() - cellHeight);
        if (error < bestError) {
            best = size;
            bestError = error;
        }
    }
    return best;
}

// Under the strip across the top, a disc that grows with the window; the title
// on the strip, and the headings above the window's children.
void PaintTop(QPainter& painter, const TEdges& edge) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(DiscColour);
    painter.drawEllipse(QRect(edge.Left + (-edge.Right) / 5, edge.Top + (-edge.Right) / 15,
                              edge.Right, edge.Right));
    painter.setBrush(StripColour);
    painter.drawRect(QRect(edge.Left, edge.Top, edge.Width, 40));

    painter.setPen(TextColour);
    painter.setFont(BannerFont(30, Bold));
    DrawLatin1Text(painter, (edge.Right - TextWidth(painter, Title)) / 2, edge.Top + 5, Title);
    painter.setFont(BannerFont(24, Bold));
    for (const TBannerText& heading : Headings) {
        DrawLatin1Text(painter, heading.X, heading.Y, heading.Text);
    }
}

// Text in black with its highlight `lift` pixels up and `left` to the left.
void DrawEmbossed(QPainter& painter, int x, int y, int left, int lift, const char* text) {
    painter.setPen(TextColour);
    DrawLatin1Text(painter, x, y, text);
    painter.setPen(HighlightColour);
    DrawLatin1Text(painter, x - left, y - lift, text);
}

// The band along the bottom with its stripe, the logo and subtitle standing on
// the stripe, and the small print under them.
void PaintBottom(QPainter& painter, const TEdges& edge) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(BandColour);
    painter.drawRect(QRect(edge.Left, edge.Bottom - 80, edge.Width, 80));
    painter.setBrush(StripeColour);
    painter.drawRect(QRect(edge.Left, edge.Bottom - 25, edge.Width, 25));

    painter.setFont(BannerFont(55, Bold));
    const int logoWidth = TextWidth(painter, Logo);
    const int logoHeight = painter.fontMetrics().height();
    DrawEmbossed(painter, edge.Left + 20, edge.Bottom - 25 - logoHeight, 0, 2, Logo);
    painter.setFont(BannerFont(25, Bold));
    DrawEmbossed(painter, edge.Left + 30 + logoWidth, edge.Bottom - 56, 1, 1, Subtitle);

    painter.setFont(BannerFont(12, 0));
    const int webWidth = TextWidth(painter, WebAddress);
    const int smallY = edge.Bottom - painter.fontMetrics().height() - 5;
    painter.setPen(TextColour);
    DrawLatin1Text(painter, edge.Right - webWidth - 10, smallY, WebAddress);
    DrawLatin1Text(painter, edge.Left + 10, smallY, Version);
}

} // namespace

QFont BannerFont(int cellHeight, int weight) {
    QFont font(QString::fromLatin1(FontFace));
    font.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
    font.setWeight(weight == 0 ? QFont::Normal : QFont::Weight(weight));
    font.setPixelSize(PixelSizeForCellHeight(font, cellHeight));
    // The template's width squeezes or widens the face to that average width.
    const int naturalWidth = QFontMetrics(font).averageCharWidth();
    if (naturalWidth > 0) {
        font.setStretch(static_cast<int>(std::lround(100.0 * FontCharWidth / naturalWidth)));
    }
    return font;
}

void PaintBanner(QPainter& painter, const QRect& client) {
    painter.save();
    painter.setBackgroundMode(Qt::TransparentMode);
    const TEdges edges{client.left(), client.top(), client.left() + client.width(),
                       client.top() + client.height(), client.width()};
    PaintTop(painter, edges);
    PaintBottom(painter, edges);
    painter.restore();
}

} // namespace tessivar
