// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReadingPages.h"

#include "core/ProgramFacts.h"
#include "core/report/PaperTexts.h"
#include "core/session/EndingRequest.h"
#include "gui/paper/PaperTable.h"
#include "gui/paper/ReportPainting.h"
#include "gui/text/Translated.h"

#include <QPagedPaintDevice>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <vector>

namespace tessivar {
namespace {

// The chart, in points: three cells a row, the compass points around them.
// Alone it spans much of the page; beside what goes where it leaves that
// table room enough to keep the house reading on two pages.
constexpr double AloneCellSize = 84;
constexpr double BesideCellSize = 68;
constexpr double LabelHeight = 22;
constexpr int CellNameSize = 12;
// What a cell or a compass point leaves free on either side of its words.
constexpr double CellInset = 3;
constexpr int CellWordSize = 10;
constexpr int CompassSize = 11;
constexpr int SectorColumns = 2;
constexpr int NumberColumns = 2;
const QColor GoodFill = GoodSectorColour;
const QColor BadFill = BadSectorColour;
const QColor CentreFill(Qt::white);
const QColor CellLine(96, 96, 96);

// The household's table and what goes where, in points.
constexpr int TableSize = 9;
constexpr int PlacementSize = 8;

// An export of this many profiles or more opens with their summary.
constexpr std::size_t SummaryFrom = 2;

// The buttons in cell order; the compass points are the middle ones' directions.
constexpr std::size_t NorthCell = 1, WestCell = 3, CentreIndex = 4, EastCell = 5, SouthCell = 7;

// A kind that is neither good nor bad gets the centre's white.
QColor FillOf(TSectorKind kind) {
    if (IsGoodSector(kind)) {
        return GoodFill;
    }
    return IsBadSector(kind) ? BadFill : CentreFill;
}

struct TChartSize {
    double Cell = 0;
    // West and East, as wide as the wider of their words.
    double Side = 0;
    double Width() const { return 3 * Cell + 2 * Side; }
    double Height() const { return 3 * Cell + 2 * LabelHeight; }
};

TChartSize ChartSizeOf(const TReading& reading, double cellSize) {
    const QFontMetricsF metrics(PaperFont(CompassSize, true));
    double widest = 0;
    for (std::size_t cell : {WestCell, EastCell}) {
        widest = std::max(widest,
                          metrics.horizontalAdvance(Translated(reading.Buttons[cell].Description)));
    }
    return {.Cell = cellSize, .Side = widest + 2 * CellInset};
}

// A cell's caption in bold, smaller where one of its words would be wider
// than the cell (a long word of a translation, "Langlebigkeit").
QFont CellNameFont(const QString& caption, double cellSize) {
    QFont font = PaperFont(CellNameSize, true);
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        widest = std::max(widest, metrics.horizontalAdvance(word));
    }
    const double room = cellSize - 2 * CellInset;
    if (widest > room) {
        font.setPixelSize(std::max(1, static_cast<int>(CellNameSize * room / widest)));
    }
    return font;
}

} // namespace

QString ReadingTitle(const TReading& reading) {
    return Translated(ReadingTitleText(reading));
}

TReadingPages::TReadingPages(QPagedPaintDevice& device) : Flow(device) {}

int TReadingPages::PagesOf(const std::vector<TReading>& readings) {
    return Flow.CountPages([&] { LayProfile(readings); });
}

void TReadingPages::LayProfile(const std::vector<TReading>& readings) {
    for (std::size_t index = 0; index < readings.size(); ++index) {
        Lay(readings[index], index > 0);
    }
}

bool TReadingPages::AddAll(std::size_t count, const TReadingsOf& readingsOf,
                           const TPdfProgress& progress) {
    // The event loop that would end the program waits for this loop.
    const auto stopped = [&progress](std::size_t stepsDone) {
        return EndingSignalNoted() != 0 || (progress && !progress(stepsDone));
    };
    // Every footer gives the page count, and the summary where each profile
    // starts, so the pages are counted first; that may be stopped too, with
    // none done yet.
    const bool summarised = count >= SummaryFrom;
    std::vector<TSummaryRow> summary;
    std::vector<int> starts;
    int pageCount = 0;
    for (std::size_t profile = 0; profile < count; ++profile) {
        const std::vector<TReading> readings = readingsOf(profile);
        starts.push_back(pageCount);
        pageCount += PagesOf(readings);
        if (summarised) {
            const auto house = std::find_if(readings.begin(), readings.end(), [](const auto& r) {
                return r.Kind == TReadingKind::House;
            });
            if (house != readings.end()) {
                summary.push_back(SummaryRowOf(*house));
            }
        }
        if (stopped(profile + 1)) {
            return false;
        }
    }
    const int summaryPages =
        summarised ? Flow.CountPages([&] { LaySummary(summary, starts, 0); }) : 0;
    SetPageCount(summaryPages + pageCount);
    if (summarised) {
        LaySummary(summary, starts, summaryPages);
    }
    for (std::size_t profile = 0; profile < count; ++profile) {
        LayProfile(readingsOf(profile));
        if (stopped(count + profile + 1)) {
            return false;
        }
    }
    return true;
}

void TReadingPages::Lay(const TReading& reading, bool followOn) {
    const QString listText = Translated(reading.ListText);
    const auto body = [&] {
        Flow.Title(ReadingTitle(reading));
        Flow.Paragraph(QString::fromLatin1(ProgramName) + QLatin1Char('\n') +
                       ProfileLine(listText));
        if (reading.Kind == TReadingKind::House) {
            LayHouse(reading);
        } else {
            LayNumerology(reading);
        }
    };
    if (followOn && Flow.FollowOn(body)) {
        return;
    }
    Flow.StartPart(listText);
    body();
}

// One row a profile, in list order, and the page where its readings start.
void TReadingPages::LaySummary(const std::vector<TSummaryRow>& rows, const std::vector<int>& starts,
                               int pagesBefore) {
    const QString title = Translated(ExportDocumentTitle(rows.size(), TPhrase::Verbatim({})));
    Flow.StartPart(title);
    Flow.Title(title);
    Flow.Paragraph(QString::fromLatin1(ProgramName));
    TPaperTable table{.BoldRows = 1, .BoldColumns = 0, .FontSize = TableSize, .RowsMayBreak = true};
    std::vector<QString>& headings = table.Cells.emplace_back();
    for (const TSourceText heading : SummaryHeadings()) {
        headings.push_back(Translated(heading));
    }
    for (std::size_t row = 0; row < rows.size(); ++row) {
        table.Cells.push_back({Translated(rows[row].ListText), Translated(rows[row].Kua),
                               Translated(rows[row].GoodDirections),
                               Translated(SummaryPageText(pagesBefore + starts[row] + 1))});
    }
    PaintPaperTable(Flow, table);
}

// The answer first, then the chart, then every sector's text under its name.
void TReadingPages::LayHouse(const TReading& reading) {
    if (reading.KuaLine) {
        Flow.Heading(Translated(*reading.KuaLine));
    }
    if (reading.PaperNotice) {
        Flow.Paragraph(Translated(*reading.PaperNotice));
    }
    Flow.Paragraph(Translated(reading.Buttons[CentreIndex].Text));
    if (reading.GroupLine) {
        Flow.Paragraph(Translated(*reading.GroupLine));
    }
    QStringList directions;
    for (TSectorGroup group : {TSectorGroup::Good, TSectorGroup::Bad}) {
        if (const std::optional<TPhrase> line = DirectionsLine(reading, group)) {
            directions << Translated(*line);
        }
    }
    if (!directions.isEmpty()) {
        Flow.Paragraph(directions.join(QLatin1Char('\n')));
    }
    if (reading.Placement.empty()) {
        PaintChart(reading, AloneCellSize);
    } else {
        Flow.SideBySide([&] { PaintPlacement(reading); },
                        [&] { PaintChart(reading, BesideCellSize); },
                        ChartSizeOf(reading, BesideCellSize).Width());
    }
    std::vector<TPageBlock> sectors;
    for (std::size_t index : reading.PageOrder) {
        if (index != CentreIndex) {
            const TReadingButton& sector = reading.Buttons[index];
            sectors.push_back({Translated(SectorPageHeading(sector)), Translated(sector.Text)});
        }
    }
    Flow.Blocks(sectors, SectorColumns);
}

// Each number's caption, the first line of its text, is its heading.
void TReadingPages::LayNumerology(const TReading& reading) {
    std::vector<TPageBlock> numbers;
    for (std::size_t index : reading.PageOrder) {
        const QString text = Translated(reading.Buttons[index].Text);
        numbers.push_back(
            {text.section(QLatin1Char('\n'), 0, 0), text.section(QLatin1Char('\n'), 1)});
    }
    Flow.Blocks(numbers, NumberColumns);
}

// Centred in its room: each cell's sector name and its group's word, on the
// group's colour, the compass points around.
void TReadingPages::PaintChart(const TReading& reading, double cellSize) {
    const TChartSize size = ChartSizeOf(reading, cellSize);
    QRectF band;
    QPainter* painter = Flow.Band(size.Height(), band);
    if (painter == nullptr) {
        return;
    }
    const QPointF origin(band.left() + (band.width() - size.Width()) / 2, band.top());
    const QPointF grid = origin + QPointF(size.Side, LabelHeight);
    painter->save();
    for (std::size_t index = 0; index < reading.Buttons.size(); ++index) {
        const TReadingButton& cell = reading.Buttons[index];
        const QRectF place(grid.x() + static_cast<double>(index % 3) * cellSize,
                           grid.y() + static_cast<double>(index / 3) * cellSize, cellSize,
                           cellSize);
        painter->setPen(QPen(CellLine, 1));
        painter->setBrush(FillOf(cell.Kind));
        painter->drawRect(place);
        painter->setPen(Qt::black);
        const QRectF upper(place.left(), place.top(), cellSize, cellSize / 2 + 4);
        const QRectF lower(place.left(), place.top() + cellSize / 2 + 6, cellSize, cellSize / 2);
        const QString caption = Translated(cell.Caption);
        painter->setFont(CellNameFont(caption, cellSize));
        painter->drawText(upper, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, caption);
        painter->setFont(PaperFont(CellWordSize, false));
        painter->drawText(lower, Qt::AlignHCenter | Qt::AlignTop,
                          Translated(SectorGroupWord(cell.Kind)));
    }
    painter->setFont(PaperFont(CompassSize, true));
    const double gridSize = 3 * cellSize;
    const struct {
        std::size_t Cell;
        QRectF Place;
    } compass[] = {
        {NorthCell, QRectF(grid.x(), origin.y(), gridSize, LabelHeight)},
        {SouthCell, QRectF(grid.x(), grid.y() + gridSize, gridSize, LabelHeight)},
        {WestCell, QRectF(origin.x(), grid.y(), size.Side, gridSize)},
        {EastCell, QRectF(grid.x() + gridSize, grid.y(), size.Side, gridSize)},
    };
    for (const auto& point : compass) {
        painter->drawText(point.Place, Qt::AlignCenter,
                          Translated(reading.Buttons[point.Cell].Description));
    }
    painter->restore();
}

void TReadingPages::AddHomes(std::span<const THomeReading> homes, const TPlanScene& scene) {
    const auto layAll = [&] {
        for (const THomeReading& home : homes) {
            LayHome(home, scene);
        }
    };
    SetPageCount(Flow.CountPages(layAll));
    layAll();
}

void TReadingPages::LayHome(const THomeReading& home, const TPlanScene& scene) {
    const QString heading = Translated(home.Heading);
    Flow.StartPart(heading);
    Flow.Title(Translated(home.Title));
    Flow.Paragraph(QString::fromLatin1(ProgramName) + QLatin1Char('\n') + heading);
    // Room for the lines under it on the same page.
    const double height = Flow.TextWidth() * 0.8;
    QRectF band;
    if (QPainter* painter = Flow.Band(height, band)) {
        TPlanScene onPaper = scene;
        onPaper.Reading = &home;
        PaintPlanChart(*painter, band, onPaper);
        painter->save();
        painter->setPen(QPen(CellLine, 0.5));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(band);
        painter->restore();
    }
    QStringList lines;
    for (const TPhrase& line : home.Lines) {
        lines << Translated(line);
    }
    Flow.Paragraph(lines.join(QLatin1Char('\n')));
}

void TReadingPages::AddHousehold(const THouseholdReading& household) {
    // The count is worked out before the total is set, and the total before anything is painted.
    // Unlike AddAll, this asks nobody whether to stop.
    SetPageCount(Flow.CountPages([&] { LayHousehold(household); }));
    LayHousehold(household);
}

void TReadingPages::LayHousehold(const THouseholdReading& household) {
    const QString members = Translated(household.Household);
    Flow.StartPart(members);
    Flow.Title(Translated(household.Title));
    Flow.Paragraph(QString::fromLatin1(ProgramName) + QLatin1Char('\n') + HouseholdLine(members));
    QStringList memberLines;
    for (const THouseholdMember& member : household.Members) {
        memberLines << Translated(member.Line);
    }
    Flow.Paragraph(memberLines.join(QLatin1Char('\n')));
    PaintHouseholdTable(household);
    for (const TPhrase& line : household.PaperLines) {
        Flow.Paragraph(Translated(line));
    }
}

// The dialog's table, whole on one page: a column of directions, one column
// per member, each cell on its sector's colour.
void TReadingPages::PaintHouseholdTable(const THouseholdReading& household) {
    TPaperTable table{.BoldRows = 1, .FontSize = TableSize};
    std::vector<QString>& header = table.Cells.emplace_back(1, QString());
    for (const THouseholdMember& member : household.Members) {
        header.push_back(Translated(member.Label));
    }
    for (const THouseholdRow& row : household.Rows) {
        std::vector<QString>& line = table.Cells.emplace_back(1, Translated(row.Direction));
        for (const THouseholdCell& cell : row.Cells) {
            line.push_back(Translated(cell.Text));
        }
    }
    table.Fill = [&household](std::size_t row, std::size_t column) {
        if (row == 0 || column == 0 || !household.Members[column - 1].HasChart) {
            return QBrush(Qt::NoBrush);
        }
        return QBrush(household.Rows[row - 1].Cells[column - 1].Good ? GoodFill : BadFill);
    };
    PaintPaperTable(Flow, table);
}

// What goes where: each item beside its directions, a note under them where
// the reading gives one.
void TReadingPages::PaintPlacement(const TReading& reading) {
    if (reading.Placement.empty()) {
        return;
    }
    Flow.Heading(Translated(PlacementHeading()));
    TPaperTable table{.FontSize = PlacementSize};
    for (const TPlacementLine& line : reading.Placement) {
        QString sectors = Translated(line.Sectors);
        if (line.Note) {
            sectors += QLatin1Char('\n') + Translated(*line.Note);
        }
        table.Cells.push_back({Translated(line.Item), sectors});
    }
    PaintPaperTable(Flow, table);
}

} // namespace tessivar
