// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/PaperTable.h"

#include <QColor>
#include <QFontMetricsF>
#include <QPen>
#include <algorithm>
#include <numeric>

namespace tessivar {
namespace {

// Lays out a table of texts and paints it into the bands a page flow hands out. PaintPaperTable
// fixes the column widths first, measures the row heights from them and only then paints, so the
// height asked of the flow is the height drawn. A table that may not break goes out as one band;
// otherwise each body row asks for its own, with the header rows above it where needed. Measuring
// and drawing share fonts, widths and padding, which must stay in step.
constexpr double CellPadding = 3;
constexpr double FirstColumnShare = 0.4;
constexpr double Unbounded = 1e6;
const QColor CellLine(96, 96, 96);

} // namespace

void PaintPaperTable(TPageFlow& flow, const TPaperTable& table) {
    const QFont boldFont = PaperFont(table.FontSize, true);
    const QFont bodyFont = PaperFont(table.FontSize, false);
    const QFontMetricsF bold(boldFont);
    const QFontMetricsF body(bodyFont);
    const auto isBold = [&table](std::size_t row, std::size_t column) {
        return row < table.BoldRows || column < table.BoldColumns;
    };
    std::size_t columns = 0;
    double firstWidth = 0;
    for (std::size_t row = 0; row < table.Cells.size(); ++row) {
        columns = std::max(columns, table.Cells[row].size());
        if (!table.Cells[row].empty()) {
            firstWidth = std::max(
                firstWidth, (isBold(row, 0) ? bold : body).horizontalAdvance(table.Cells[row][0]));
        }
    }
    // A point to spare, so that rounding wraps nothing in the first column;
    // in a narrow table its words wrap, leaving the others the most room.
    firstWidth = std::min(firstWidth + 2 * CellPadding + 1, flow.TextWidth() * FirstColumnShare);
    // The divisor is at least 1, which covers a table of one column. With a text width of 500, a
    // first column of 107 and three columns in all, the other two get (500 - 107) / 2 = 196.5
    // each.
    const double otherWidth = (flow.TextWidth() - firstWidth) /
                              static_cast<double>(std::max<std::size_t>(1, columns - 1));
    const auto widthOf = [&](std::size_t column) { return column == 0 ? firstWidth : otherWidth; };
    std::vector<double> heights;
    for (std::size_t row = 0; row < table.Cells.size(); ++row) {
        double height = 0;
        for (std::size_t column = 0; column < table.Cells[row].size(); ++column) {
            const QFontMetricsF& metrics = isBold(row, column) ? bold : body;
            // The same inner width that drawText gets below; were they to differ, the text could
            // wrap into more lines than the row has height for.
            const QRectF room(0, 0, widthOf(column) - 2 * CellPadding, Unbounded);
            height = std::max(
                height,
                metrics.boundingRect(room, Qt::TextWordWrap, table.Cells[row][column]).height() +
                    2 * CellPadding);
        }
        heights.push_back(height);
    }
    // Paints the given rows as one band, so they stay together. The rows are indices into the
    // table, so a repeated header row keeps its own height, fill and bold cells.
    const auto paint = [&](const std::vector<std::size_t>& rows, bool last) {
        double total = 0;
        for (std::size_t row : rows) {
            total += heights[row];
        }
        QRectF band;
        QPainter* painter = flow.Band(total, band, last);
        if (painter == nullptr) {
            return;
        }
        painter->save();
        double y = band.top();
        for (std::size_t row : rows) {
            double x = band.left();
            for (std::size_t column = 0; column < table.Cells[row].size(); ++column) {
                const QRectF place(x, y, widthOf(column), heights[row]);
                painter->setPen(QPen(CellLine, 0.5));
                painter->setBrush(table.Fill ? table.Fill(row, column) : QBrush(Qt::NoBrush));
                painter->drawRect(place);
                painter->setPen(Qt::black);
                painter->setFont(isBold(row, column) ? boldFont : bodyFont);
                painter->drawText(
                    place.adjusted(CellPadding, CellPadding, -CellPadding, -CellPadding),
                    Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, table.Cells[row][column]);
                x += widthOf(column);
            }
            y += heights[row];
        }
        painter->restore();
    };
    // BoldRows may exceed the number of rows, so the header is cut to what the table has.
    std::vector<std::size_t> header(std::min(table.BoldRows, table.Cells.size()));
    std::iota(header.begin(), header.end(), std::size_t{0});
    if (!table.RowsMayBreak) {
        std::vector<std::size_t> every(table.Cells.size());
        std::iota(every.begin(), every.end(), std::size_t{0});
        paint(every, true);
        return;
    }
    // Each row whole; where one starts a page, the header comes with it.
    for (std::size_t row = header.size(); row < table.Cells.size(); ++row) {
        std::vector<std::size_t> rows;
        // The first body row takes the header into its band. Later rows ask the flow before
        // painting, since painting uses up the room that Fits is asked about.
        if (row == header.size() || !flow.Fits(heights[row])) {
            rows = header;
        }
        rows.push_back(row);
        paint(rows, row + 1 == table.Cells.size());
    }
}

} // namespace tessivar
