// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;

namespace tessivar {

// Rows as tall as the font's full height, accents above the capitals and
// descenders below included, with room for the focus ring around them; a row
// whose text is cut at the right shows it whole as its tool tip.
class TFittingRows : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TFittingRows(QAbstractItemView& view);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The height a row of `metrics`' font takes at least.
    static int RowHeight(const QFontMetrics& metrics);
};

} // namespace tessivar
