// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReadingPages.h"

#include "core/ProgramFacts.h"
#include "core/process/EndingRequest.h"
#include "core/reading/PaperTexts.h"
#include "core/templates/DialogTemplates.h"
#include "gui/kit/Cp1252.h"
#include "gui/paper/ReportPainting.h"

#include <QPagedPaintDevice>
#include <vector>

namespace tessivar {
namespace {

// The chart, in points: three cells a row, the compass points around them.
constexpr double CellSize = 92;
constexpr double SideLabelWidth = 48;
constexpr double LabelHeight = 22;
constexpr double ChartWidth = 3 * CellSize + 2 * SideLabelWidth;
constexpr double ChartHeight = 3 * CellSize + 2 * LabelHeight;
constexpr int CellNameSize = 12;
constexpr int CellWordSize = 10;
constexpr int CompassSize = 11;
constexpr int SectorColumns = 2;
// Light enough for black text; apart in hue on a colour print, and the word
// under the name tells them apart on a grey one.
const QColor GoodFill(196, 230, 196);
const QColor BadFill(240, 190, 190);
const QColor CentreFill(Qt::white);
const QColor CellLine(96, 96, 96);

// The buttons in cell order; the compass points are the middle ones' directions.
constexpr std::size_t NorthCell = 1, WestCell = 3, CentreIndex = 4, EastCell = 5, SouthCell = 7;

QString PageText(std::string_view text) {
    QString decoded = DecodeCp1252(text);
    decoded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return decoded;
}

QColor FillOf(TSectorKind kind) {
    if (IsGoodSector(kind)) {
        return GoodFill;
    }
    return IsBadSector(kind) ? BadFill : CentreFill;
}

} // namespace

QString ReadingTitle(const TReading& reading) {
    return DecodeCp1252(ReadingTitleText(reading));
}

TReadingPages::TReadingPages(QPagedPaintDevice& device) : Flow(device) {}

int TReadingPages::PagesOf(const TReading& reading) {
    return Flow.CountPages([&] { Lay(reading); });
}

void TReadingPages::Add(const TReading& reading) {
    Lay(reading);
}

void TReadingPages::AddAll(std::span<const TReading> readings) {
    int pages = 0;
    for (const TReading& reading : readings) {
        pages += PagesOf(reading);
    }
    SetPageCount(pages);
    for (const TReading& reading : readings) {
        // The event loop that would end the program waits for the print.
        if (EndingSignalNoted() != 0) {
            return;
        }
        Add(reading);
    }
}

void TReadingPages::Lay(const TReading& reading) {
    const QString listText = DecodeCp1252(reading.ListText);
    Flow.StartPart(listText);
    Flow.Title(ReadingTitle(reading));
    Flow.Paragraph(QString::fromLatin1(ProgramName) + QLatin1Char('\n') + ProfileLabel() +
                   QLatin1Char(' ') + listText);
    if (reading.Kind == TReadingKind::House) {
        LayHouse(reading);
    } else {
        LayNumerology(reading);
    }
}

// The answer first, then the chart, then every sector's text under its name.
void TReadingPages::LayHouse(const TReading& reading) {
    Flow.Heading(PageText(reading.KuaLine));
    if (!reading.PaperNotice.empty()) {
        Flow.Paragraph(PageText(reading.PaperNotice));
    }
    Flow.Paragraph(PageText(reading.Buttons[CentreIndex].Text));
    QStringList directions;
    for (TSectorGroup group : {TSectorGroup::Good, TSectorGroup::Bad}) {
        if (const std::string line = DirectionsLine(reading, group); !line.empty()) {
            directions << PageText(line);
        }
    }
    if (!directions.isEmpty()) {
        Flow.Paragraph(directions.join(QLatin1Char('\n')));
    }
    PaintChart(reading);
    std::vector<TPageBlock> sectors;
    for (std::size_t index : reading.PageOrder) {
        if (index != CentreIndex) {
            const TReadingButton& sector = reading.Buttons[index];
            sectors.push_back({PageText(SectorPageHeading(sector)), PageText(sector.Text)});
        }
    }
    Flow.Blocks(sectors, SectorColumns);
}

// Each number's caption, the first line of its text, is its heading.
void TReadingPages::LayNumerology(const TReading& reading) {
    std::vector<TPageBlock> numbers;
    for (std::size_t index : reading.PageOrder) {
        const QString text = PageText(reading.Buttons[index].Text);
        numbers.push_back(
            {text.section(QLatin1Char('\n'), 0, 0), text.section(QLatin1Char('\n'), 1)});
    }
    Flow.Blocks(numbers, 1);
}

// Large and centred: each cell's sector name and its group's word, on the
// group's colour, the compass points around.
void TReadingPages::PaintChart(const TReading& reading) {
    QRectF band;
    QPainter* painter = Flow.Band(ChartHeight, band);
    if (painter == nullptr) {
        return;
    }
    const QPointF origin(band.left() + (band.width() - ChartWidth) / 2, band.top());
    const QPointF grid = origin + QPointF(SideLabelWidth, LabelHeight);
    painter->save();
    for (std::size_t index = 0; index < reading.Buttons.size(); ++index) {
        const TReadingButton& cell = reading.Buttons[index];
        const QRectF place(grid.x() + static_cast<double>(index % 3) * CellSize,
                           grid.y() + static_cast<double>(index / 3) * CellSize, CellSize,
                           CellSize);
        painter->setPen(QPen(CellLine, 1));
        painter->setBrush(FillOf(cell.Kind));
        painter->drawRect(place);
        painter->setPen(Qt::black);
        const QRectF upper(place.left(), place.top(), CellSize, CellSize / 2 + 4);
        const QRectF lower(place.left(), place.top() + CellSize / 2 + 6, CellSize, CellSize / 2);
        painter->setFont(PaperFont(CellNameSize, true));
        painter->drawText(upper, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                          DecodeCp1252(cell.Caption));
        painter->setFont(PaperFont(CellWordSize, false));
        painter->drawText(lower, Qt::AlignHCenter | Qt::AlignTop,
                          DecodeCp1252(SectorGroupWord(cell.Kind)));
    }
    painter->setFont(PaperFont(CompassSize, true));
    const double gridSize = 3 * CellSize;
    const struct {
        std::size_t Cell;
        QRectF Place;
    } compass[] = {
        {NorthCell, QRectF(grid.x(), origin.y(), gridSize, LabelHeight)},
        {SouthCell, QRectF(grid.x(), grid.y() + gridSize, gridSize, LabelHeight)},
        {WestCell, QRectF(origin.x(), grid.y(), SideLabelWidth, gridSize)},
        {EastCell, QRectF(grid.x() + gridSize, grid.y(), SideLabelWidth, gridSize)},
    };
    for (const auto& point : compass) {
        painter->drawText(point.Place, Qt::AlignCenter,
                          DecodeCp1252(reading.Buttons[point.Cell].Description));
    }
    painter->restore();
}

} // namespace tessivar
