// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/arithmetic/DirectionChart.h"

#include <QPushButton>
#include <QString>

class QWidget;

namespace tessivar {

// A direction button of the house reading that tells good from bad at a
// glance, as the paper's chart does: on its group's colour, with the group's
// word under the sector's name. Its text stays the name alone; a screen reader
// hears the word with it.
class TSectorButton : public QPushButton {
    Q_OBJECT

public:
    TSectorButton(const QString& caption, TSectorKind kind, QWidget& parent);

    const QString& GroupWord() const { return Word; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString Word;
};

// A reading's button: a TSectorButton for a good or a bad sector, a plain
// push button for the centre, the numbers and a blank chart.
QPushButton* NewReadingButton(const QString& caption, TSectorKind kind, QWidget& parent);

} // namespace tessivar
