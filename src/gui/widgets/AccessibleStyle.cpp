// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/widgets/AccessibleStyle.h"

#include <QPainter>
#include <QStyleOption>

namespace tessivar {
namespace {

// Lays a visible keyboard focus and a darker selection over the platform style. Qt calls polish
// for the palette and drawPrimitive for each element. Three elements are treated specially: the
// focus rectangle is replaced by the ring, while command buttons and frames are drawn by the base
// style first and get the ring on top. The rest goes to the base style unchanged.
constexpr int RingWidth = TAccessibleStyle::FocusRingWidth;
constexpr int ButtonInset = 2; // inside the button's own frame

// Four filled strips rather than a pen outline, so the ring stays within `around`. QRect's right()
// is the last pixel inside: for x 0 and width 10 it is 9, so the right strip starts at 9 - 2 + 1 =
// 8 and covers 8 and 9.
void DrawRing(QPainter& painter, const QRect& around) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(TAccessibleStyle::FocusRing);
    const QRect inner = around.adjusted(RingWidth, RingWidth, -RingWidth, -RingWidth);
    painter.drawRect(around.x(), around.y(), around.width(), RingWidth);
    painter.drawRect(around.x(), around.bottom() - RingWidth + 1, around.width(), RingWidth);
    painter.drawRect(around.x(), inner.y(), RingWidth, inner.height());
    painter.drawRect(around.right() - RingWidth + 1, inner.y(), RingWidth, inner.height());
    painter.restore();
}

} // namespace

TAccessibleStyle::TAccessibleStyle() : QProxyStyle() {}

void TAccessibleStyle::polish(QPalette& palette) {
    QProxyStyle::polish(palette);
    // The disabled group keeps the base style's colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, Highlight);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
}

void TAccessibleStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    switch (element) {
    case PE_FrameFocusRect:
        DrawRing(*painter, option->rect);
        return;
    case PE_PanelButtonCommand:
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            // The focus has its own ring inside; the frame stays the default
            // button's mark alone.
            QStyleOptionButton unfocused(*button);
            // Cleared on a copy, as the option is const; the test below still reads the real state
            // from `button`.
            unfocused.state &= ~State_HasFocus;
            QProxyStyle::drawPrimitive(element, &unfocused, painter, widget);
            if (button->state & State_HasFocus) {
                DrawRing(*painter, button->rect.adjusted(ButtonInset, ButtonInset, -ButtonInset,
                                                         -ButtonInset));
            }
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    case PE_Frame:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (option->state & State_HasFocus) {
            DrawRing(*painter, option->rect);
        }
        return;
    default:
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

} // namespace tessivar
