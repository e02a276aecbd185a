// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QProxyStyle>

namespace tessivar {

// The platform style with focus and selection that can be seen: a selected
// row's highlight dark enough for white text (6.7:1), and the keyboard focus
// as a black ring, unlike the default button's frame, also around the list
// and the text boxes.
class TAccessibleStyle : public QProxyStyle {
    Q_OBJECT

public:
    TAccessibleStyle();

    void polish(QPalette& palette) override;
    using QProxyStyle::polish;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;

    static inline const QColor Highlight{0x1f, 0x5f, 0x96};
    static inline const QColor FocusRing{Qt::black};
    // Drawn inside the focused control's or row's edge.
    static constexpr int FocusRingWidth = 2;
};

} // namespace tessivar
