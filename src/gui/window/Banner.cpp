// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/Banner.h"

#include "core/ProgramFacts.h"
#include "gui/kit/TextPainting.h"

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

// The template with only height and weight changed, as every banner font is.
TLogicalFont BannerFontOf(int height, int weight) {
    TLogicalFont font = BannerFont;
    font.Height = height;
    font.Weight = weight;
    return font;
}

// One of the banner's own texts, in the pen the painter holds.
void DrawLatin1Text(QPainter& painter, int x, int y, const char* text) {
    DrawTextFromTopLeft(painter, x, y, QString::fromLatin1(text));
}

int TextWidth(const QPainter& painter, const char* text) {
    return painter.fontMetrics().horizontalAdvance(QString::fromLatin1(text));
}

// Qt's pixel size is the em height; the record's height is the cell height.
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

} // namespace

QFont MakeFont(const TLogicalFont& logicalFont) {
    QFont font(QString::fromLatin1(logicalFont.FaceName));
    font.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
    font.setWeight(logicalFont.Weight == 0 ? QFont::Normal : QFont::Weight(logicalFont.Weight));
    font.setItalic(logicalFont.Italic);
    font.setPixelSize(PixelSizeForCellHeight(font, logicalFont.Height));
    // The record's width squeezes or widens the face to that average width.
    const int naturalWidth = QFontMetrics(font).averageCharWidth();
    if (naturalWidth > 0) {
        font.setStretch(static_cast<int>(std::lround(100.0 * logicalFont.Width / naturalWidth)));
    }
    return font;
}

void PaintBanner(QPainter& painter, const QRect& client) {
    painter.save();
    // R and B are the right and bottom edges, exclusive, of the client area.
    const int L = client.left();
    const int T = client.top();
    const int R = client.left() + client.width();
    const int B = client.top() + client.height();
    const int width = client.width();

    painter.setPen(Qt::NoPen);
    painter.setBrush(DiscColour);
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.drawEllipse(QRect(L + (-R) / 5, T + (-R) / 15, R, R));

    painter.setBrush(StripColour);
    painter.drawRect(QRect(L, T, width, 40));

    painter.setPen(TextColour);
    painter.setFont(MakeFont(BannerFont));
    DrawLatin1Text(painter, (R - TextWidth(painter, Title)) / 2, T + 5, Title);

    painter.setFont(MakeFont(BannerFontOf(24, 700)));
    for (const TBannerText& heading : Headings) {
        DrawLatin1Text(painter, heading.X, heading.Y, heading.Text);
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(BandColour);
    painter.drawRect(QRect(L, B - 80, width, 80));
    painter.setBrush(StripeColour);
    painter.drawRect(QRect(L, B - 25, width, 25));

    painter.setFont(MakeFont(BannerFontOf(55, 700)));
    const int logoWidth = TextWidth(painter, Logo);
    const int logoHeight = painter.fontMetrics().height();
    painter.setPen(TextColour);
    DrawLatin1Text(painter, L + 20, B - 25 - logoHeight, Logo);
    painter.setPen(HighlightColour);
    DrawLatin1Text(painter, L + 20, B - 27 - logoHeight, Logo);

    painter.setFont(MakeFont(BannerFontOf(25, 700)));
    painter.setPen(TextColour);
    DrawLatin1Text(painter, L + 30 + logoWidth, B - 56, Subtitle);
    painter.setPen(HighlightColour);
    DrawLatin1Text(painter, L + 29 + logoWidth, B - 57, Subtitle);

    painter.setFont(MakeFont(BannerFontOf(12, 0)));
    const int webWidth = TextWidth(painter, WebAddress);
    const int smallHeight = painter.fontMetrics().height();
    painter.setPen(TextColour);
    DrawLatin1Text(painter, R - webWidth - 10, B - smallHeight - 5, WebAddress);
    DrawLatin1Text(painter, L + 10, B - smallHeight - 5, Version);

    painter.restore();
}

} // namespace tessivar
