// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/YearNoteLine.h"

#include "core/templates/DialogTemplate.h"
#include "gui/dialogs/ReadingNotice.h"

#include <QDialog>
#include <QLabel>

namespace tessivar {
namespace {

// Level with the details box, which stands 14 dialog units in from each side.
constexpr int SideMargin = 14 * PixelsPerDialogUnit;
constexpr int BottomMargin = 4 * PixelsPerDialogUnit;

} // namespace

void AddYearNoteLine(QDialog& dialog, const QString& note) {
    if (note.isEmpty()) {
        return;
    }
    auto* line = new QLabel(note, &dialog);
    line->setObjectName(QStringLiteral("YearNote"));
    line->setWordWrap(true);
    line->setFocusPolicy(Qt::NoFocus);
    const int width = dialog.width() - 2 * SideMargin;
    const int height = line->heightForWidth(width);
    line->setGeometry(SideMargin, dialog.height(), width, height);
    dialog.setFixedSize(dialog.width(), dialog.height() + height + BottomMargin);
    if (auto* notice = dialog.findChild<TReadingNotice*>()) {
        notice->SetFootnote(note);
    }
}

} // namespace tessivar
