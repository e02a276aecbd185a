// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/widgets/FittingRows.h"

#include "gui/widgets/AccessibleStyle.h"
#include "gui/widgets/PlainToolTip.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>

namespace tessivar {
namespace {

// Letters that reach highest and lowest in the Latin fonts.
const QString TallestLetters = QStringLiteral("\u00C5\u00C9\u00D1\u00D6\u0178\u0152gjpqy|");
// Between the ring and the letters.
constexpr int RingGap = 1;

} // namespace

TFittingRows::TFittingRows(QAbstractItemView& view) : QStyledItemDelegate(&view) {
    view.setItemDelegate(this);
}

int TFittingRows::RowHeight(const QFontMetrics& metrics) {
    // The line box is centred in the row; what reaches beyond it on either
    // side is given on both.
    const QRect ink = metrics.boundingRect(TallestLetters);
    const int beyond =
        std::max({0, -ink.top() - metrics.ascent(), ink.bottom() - metrics.descent()});
    return metrics.height() + 2 * (beyond + TAccessibleStyle::FocusRingWidth + RingGap);
}

QSize TFittingRows::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setHeight(std::max(size.height(), RowHeight(option.fontMetrics)));
    return size;
}

bool TFittingRows::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                             const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (event == nullptr || view == nullptr || event->type() != QEvent::ToolTip ||
        !index.isValid()) {
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    }
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    // A row may reach past the view's right edge, where its text is cut.
    item.rect &= view->viewport()->rect();
    const QWidget* widget = item.widget != nullptr ? item.widget : view;
    const QStyle* style = widget->style();
    const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    // The style's own margin inside the text's room.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    if (item.fontMetrics.horizontalAdvance(item.text) > room.width() - 2 * margin) {
        QToolTip::showText(event->globalPos(), PlainToolTip(item.text), view->viewport(),
                           option.rect);
    } else {
        QToolTip::hideText();
    }
    return true;
}

} // namespace tessivar
