// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReadingPages.h"

#include "core/ProgramFacts.h"
#include "core/reading/ReadingLayout.h"
#include "core/reading/ReportTexts.h"
#include "core/templates/DialogTemplates.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/TemplateLayout.h"
#include "gui/paper/ReportPainting.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPalette>
#include <span>

namespace tessivar {
namespace {

// Points; fonts are sized in points too, as pixels of the scaled painter.
constexpr double PointsPerInch = 72;
constexpr double Margin = 56;
constexpr double FooterGap = 20;
constexpr double BlockGap = 12;
constexpr int BodySize = 11;
constexpr int TitleSize = 16;
constexpr int FooterSize = 8;
// The house dialog's client area down to the South label, at this scale.
constexpr int ChartWidth = 380;
constexpr int ChartHeight = 320;
constexpr double ChartScale = 0.8;

QString PageText(std::string_view text) {
    QString decoded = DecodeCp1252(text);
    decoded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return decoded;
}

QFont SizedFont(int size, bool bold = false) {
    QFont font = QGuiApplication::font();
    font.setPixelSize(size);
    font.setBold(bold);
    // No ligatures: "fi" stays two letters for a search and for pdftotext.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

const TDialogTemplate& TemplateOf(const TReading& reading) {
    return reading.Kind == TReadingKind::House ? HouseReportDialogTemplate
                                               : NumerologyDialogTemplate;
}

} // namespace

QString ReadingTitle(const TReading& reading) {
    return QString::fromLatin1(TemplateOf(reading).Caption);
}

TReadingPages::TReadingPages(QPagedPaintDevice& device)
    : Device(device), BodyFont(SizedFont(BodySize)), TitleFont(SizedFont(TitleSize, true)),
      FooterFont(SizedFont(FooterSize)), ChartFont(QGuiApplication::font()) {
    // The dialog's own font, at the size it has on the screen.
    ChartFont.setPixelSize(QFontInfo(QGuiApplication::font()).pixelSize());
    ChartFont.setStyleStrategy(QFont::PreferNoShaping);
    Painter.begin(&Device);
    const double perPoint = Device.logicalDpiX() / PointsPerInch;
    Painter.scale(perPoint, Device.logicalDpiY() / PointsPerInch);
    PageWidth = Device.width() / perPoint;
    PageHeight = Device.height() * PointsPerInch / Device.logicalDpiY();
}

bool TReadingPages::Finish() {
    return Painter.end();
}

void TReadingPages::Add(const TReading& reading) {
    FooterText = DecodeCp1252(reading.ListText);
    StartPage();
    PaintHeading(reading);
    if (reading.Kind == TReadingKind::House) {
        PaintChart(reading);
    }
    for (std::size_t index : reading.PageOrder) {
        const QString text = PageText(reading.Buttons[index].Text);
        MakeRoom(TextHeight(text, BodyFont));
        PaintText(text, BodyFont, Qt::black);
    }
}

void TReadingPages::StartPage() {
    if (PageNumber > 0) {
        Device.newPage();
    }
    ++PageNumber;
    Y = Margin;
    PaintFooter();
}

void TReadingPages::PaintFooter() {
    const QRectF foot(Margin, PageHeight - Margin + FooterGap, PageWidth - 2 * Margin,
                      FooterSize * 2);
    Painter.setFont(FooterFont);
    Painter.setPen(Qt::black);
    Painter.drawText(foot, Qt::AlignLeft | Qt::AlignTop, FooterText);
    Painter.drawText(foot, Qt::AlignRight | Qt::AlignTop, DecodeCp1252(PageNumberText(PageNumber)));
}

void TReadingPages::MakeRoom(double height) {
    if (Y + height > PageHeight - Margin) {
        StartPage();
    }
}

double TReadingPages::TextHeight(const QString& text, const QFont& font) {
    Painter.setFont(font);
    return Painter
        .boundingRect(QRectF(Margin, 0, PageWidth - 2 * Margin, PageHeight), Qt::TextWordWrap, text)
        .height();
}

void TReadingPages::PaintText(const QString& text, const QFont& font, const QColor& colour) {
    const double height = TextHeight(text, font);
    Painter.setPen(colour);
    Painter.drawText(QRectF(Margin, Y, PageWidth - 2 * Margin, height), Qt::TextWordWrap, text);
    Y += height + BlockGap;
}

void TReadingPages::PaintHeading(const TReading& reading) {
    PaintText(ReadingTitle(reading), TitleFont, Qt::black);
    PaintText(QString::fromLatin1(ProgramName), BodyFont, Qt::black);
    // "Profile:" and the list text in the dialog's colours.
    const QString label = ProfileLabel();
    Painter.setFont(BodyFont);
    Painter.setPen(Qt::black);
    const QRectF line(Margin, Y, PageWidth - 2 * Margin, TextHeight(label, BodyFont));
    Painter.drawText(line, Qt::AlignLeft | Qt::AlignTop, label);
    Painter.setPen(ListTextColour);
    Painter.drawText(line.adjusted(Painter.fontMetrics().horizontalAdvance(label + ' '), 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignTop, DecodeCp1252(reading.ListText));
    Y += line.height() + BlockGap;
    for (const std::string& extra : {reading.KuaLine, reading.Notice}) {
        if (!extra.empty()) {
            PaintText(PageText(extra), BodyFont, Qt::black);
        }
    }
}

// The chart as the dialog shows it, drawn in the dialog's pixels scaled down.
void TReadingPages::PaintChart(const TReading& reading) {
    MakeRoom(ChartHeight * ChartScale);
    const QPalette palette = QGuiApplication::palette();
    Painter.save();
    Painter.translate(Margin, Y);
    Painter.scale(ChartScale, ChartScale);
    Painter.setFont(ChartFont);
    PaintReportBackground(Painter, QRect(0, 0, ChartWidth, ChartHeight));
    const std::span<const TButtonPlace> places = ReadingLayoutOf(reading.Kind).ButtonPlaces;
    for (std::size_t index = 0; index < reading.Buttons.size(); ++index) {
        const TReadingButton& button = reading.Buttons[index];
        const QRect place(places[index].X, places[index].Y, places[index].Width,
                          places[index].Height);
        Painter.setPen(palette.color(QPalette::Dark));
        Painter.setBrush(palette.color(QPalette::Button));
        Painter.drawRect(place.adjusted(0, 0, -1, -1));
        Painter.setPen(palette.color(QPalette::ButtonText));
        Painter.drawText(place, Qt::AlignCenter, DecodeCp1252(button.Caption));
    }
    PaintCompassLabels(Painter, ToPixels(0, 0, 0, HouseReportDialogTemplate.Height).height());
    Painter.restore();
    Y += ChartHeight * ChartScale + BlockGap;
}

} // namespace tessivar
