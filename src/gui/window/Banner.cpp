// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/Banner.h"

#include "core/ProgramFacts.h"
#include "gui/widgets/TextPainting.h"

#include <QCoreApplication>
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

// The painted texts are the reader's words; the logo and the address are names.
constexpr const char* Title = QT_TRANSLATE_NOOP("Banner", "Self Evaluation Zizi Vira Tools");
constexpr std::array Headings = {
    TBannerText{QT_TRANSLATE_NOOP("Banner", "List of User Profile"), 20, 50},
    TBannerText{QT_TRANSLATE_NOOP("Banner", "Help Menu"), 20, 160},
    TBannerText{QT_TRANSLATE_NOOP("Banner", "List of Reports"), 20, 250},
};
constexpr const char* Logo = "Zizi Vira";
constexpr const char* Subtitle = QT_TRANSLATE_NOOP("Banner", "Software for home & office");
constexpr const char* WebAddress = "www.zizivira.example";
//: %1 is the release, as "1.00"
constexpr const char* Version = QT_TRANSLATE_NOOP("Banner", "Version %1");

constexpr const char* FontFace = "Arial";
constexpr int FontCharWidth = 10;
constexpr int Bold = 700;

// The client area's edges; Right and Bottom are exclusive.
struct TEdges {
    int Left, Top, Right, Bottom, Width;
};

QString Words(const char* text) {
    return QCoreApplication::translate("Banner", text);
}

int TextWidth(const QPainter& painter, const QString& text) {
    return painter.fontMetrics().horizontalAdvance(text);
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
    const QString title = Words(Title);
    DrawTextFromTopLeft(painter, (edge.Right - TextWidth(painter, title)) / 2, edge.Top + 5, title);
    painter.setFont(BannerFont(24, Bold));
    for (const TBannerText& heading : Headings) {
        DrawTextFromTopLeft(painter, heading.X, heading.Y, Words(heading.Text));
    }
}

// Text in black with its highlight `lift` pixels up and `left` to the left.
void DrawEmbossed(QPainter& painter, int x, int y, int left, int lift, const QString& text) {
    painter.setPen(TextColour);
    DrawTextFromTopLeft(painter, x, y, text);
    painter.setPen(HighlightColour);
    DrawTextFromTopLeft(painter, x - left, y - lift, text);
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
    const QString logo = QString::fromLatin1(Logo);
    const int logoWidth = TextWidth(painter, logo);
    const int logoHeight = painter.fontMetrics().height();
    DrawEmbossed(painter, edge.Left + 20, edge.Bottom - 25 - logoHeight, 0, 2, logo);
    painter.setFont(BannerFont(25, Bold));
    DrawEmbossed(painter, edge.Left + 30 + logoWidth, edge.Bottom - 56, 1, 1, Words(Subtitle));

    painter.setFont(BannerFont(12, 0));
    const QString webAddress = QString::fromLatin1(WebAddress);
    const int webWidth = TextWidth(painter, webAddress);
    const int smallY = edge.Bottom - painter.fontMetrics().height() - 5;
    painter.setPen(TextColour);
    DrawTextFromTopLeft(painter, edge.Right - webWidth - 10, smallY, webAddress);
    DrawTextFromTopLeft(painter, edge.Left + 10, smallY,
                        Words(Version).arg(QString::fromLatin1(TESSIVAR_RELEASE)));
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
