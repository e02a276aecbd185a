// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/layout/DialogTemplate.h"

#include <QRect>

class QDialog;
class QWidget;

namespace tessivar {

QRect ToPixels(int x, int y, int width, int height);
QRect ToPixels(const TControlTemplate& control);

// Caption and fixed size from the template; the dialog's client area is placed
// at the template position from the owner's client origin.
void ApplyDialogTemplate(QDialog& dialog, const TDialogTemplate& dialogTemplate,
                         const QWidget& ownerClientArea);

// A plain control of the template's kind, text and place.
QWidget* CreateStandardControl(const TControlTemplate& control, QWidget& parent);

// Puts a control made by the dialog itself at its template place, with the
// template's tab stop and what a screen reader says of it.
void PlaceControl(QWidget& widget, const TControlTemplate& control);

} // namespace tessivar
