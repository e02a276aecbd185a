// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace tessivar::testing {

// What the reader sees in the tool tip over `point` of `viewport`, as Qt shows
// it (markup rendered); empty when none shows.
inline QString ToolTipShownAt(QWidget& viewport, const QPoint& point) {
    QToolTip::hideText();
    QHelpEvent event(QEvent::ToolTip, point, viewport.mapToGlobal(point));
    QApplication::sendEvent(&viewport, &event);
    if (!QToolTip::isVisible()) {
        return {};
    }
    const QString text = QToolTip::text();
    if (!Qt::mightBeRichText(text)) {
        return text;
    }
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

} // namespace tessivar::testing
