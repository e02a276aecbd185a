// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/NoticeLine.h"

#include "core/layout/DialogTemplate.h"
#include "gui/dialogs/ReadingAnnouncer.h"

#include <QDialog>
#include <QLabel>

namespace tessivar {
namespace {

// Level with the details box, which stands 14 dialog units in from each side.
constexpr int SideMargin = 14 * PixelsPerDialogUnit;
constexpr int BottomMargin = 4 * PixelsPerDialogUnit;

} // namespace

void AddNoticeLine(QDialog& dialog, const QString& notice) {
    if (notice.isEmpty()) {
        return;
    }
    auto* line = new QLabel(&dialog);
    line->setTextFormat(Qt::PlainText);
    line->setText(notice);
    line->setObjectName(QStringLiteral("YearNote"));
    line->setWordWrap(true);
    line->setFocusPolicy(Qt::NoFocus);
    const int width = dialog.width() - 2 * SideMargin;
    const int height = line->heightForWidth(width);
    line->setGeometry(SideMargin, dialog.height(), width, height);
    dialog.setFixedSize(dialog.width(), dialog.height() + height + BottomMargin);
    if (auto* announcer = dialog.findChild<TReadingAnnouncer*>()) {
        announcer->SetNotice(notice);
    }
}

} // namespace tessivar
