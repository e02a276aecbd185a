// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/SectorButton.h"

#include "core/report/PaperTexts.h"
#include "gui/paper/ReportPainting.h"
#include "gui/text/Translated.h"

#include <QCoreApplication>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace tessivar {

// The colours are set, not taken from the theme: black on the light tints
// keeps its contrast (above 12:1) in a dark or a high-contrast theme too.
TSectorButton::TSectorButton(const QString& caption, TSectorKind kind, QWidget& parent)
    : QPushButton(caption, &parent), Word(Translated(SectorGroupWord(kind))) {
    QPalette colours = palette();
    const QColor tint = IsGoodSector(kind) ? GoodSectorColour : BadSectorColour;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        colours.setColor(group, QPalette::Button, tint);
        colours.setColor(group, QPalette::ButtonText, Qt::black);
    }
    setPalette(colours);
    //: A direction button of the house reading as a screen reader names it:
    //: %1 is the sector (Prosperity, Spook, ...), %2 "good" or "bad".
    setAccessibleName(QCoreApplication::translate("SectorButton", "%1, %2").arg(caption, Word));
}

void TSectorButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text = text() + QLatin1Char('\n') + Word;
    painter.drawControl(QStyle::CE_PushButton, option);
}

QPushButton* NewReadingButton(const QString& caption, TSectorKind kind, QWidget& parent) {
    if (IsGoodSector(kind) || IsBadSector(kind)) {
        return new TSectorButton(caption, kind, parent);
    }
    return new QPushButton(caption, &parent);
}

} // namespace tessivar
