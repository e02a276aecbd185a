// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/paper/PageFlow.h"

#include <QBrush>
#include <QString>
#include <functional>
#include <vector>

namespace tessivar {

// A table of texts, whole on one page unless it says otherwise: the first column as wide as its
// longest text (at most 40 % of the table), the others sharing the rest; each
// row as tall as its tallest cell, every cell wrapped within its own.
struct TPaperTable {
    // By row, then by column.
    std::vector<std::vector<QString>> Cells{};
    // Bold rows from the top (a header) and columns from the left.
    std::size_t BoldRows = 0;
    std::size_t BoldColumns = 1;
    int FontSize = 9;
    // Rows go on to the next page where the table does not fit on one, the
    // header rows again above them.
    bool RowsMayBreak = false;
    // A cell's fill; none where it gives Qt::NoBrush or is not set.
    std::function<QBrush(std::size_t row, std::size_t column)> Fill{};
};

void PaintPaperTable(TPageFlow& flow, const TPaperTable& table);

} // namespace tessivar
