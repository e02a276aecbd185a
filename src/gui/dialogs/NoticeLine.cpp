// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/NoticeLine.h"

#include "core/layout/DialogTemplate.h"
#include "gui/dialogs/ReadingAnnouncer.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>

namespace tessivar {
namespace {

// Level with the details box, which stands 14 dialog units in from each side.
constexpr int SideMargin = 14 * PixelsPerDialogUnit;
constexpr int BottomMargin = 4 * PixelsPerDialogUnit;

const QString SavedLineName = QStringLiteral("SavedLine");

// A line `top` down the dialog, as tall as its text; the dialog ends under it.
void PlaceLine(QDialog& dialog, QLabel& line, int top) {
    const int width = dialog.width() - 2 * SideMargin;
    const int height = line.heightForWidth(width);
    line.setGeometry(SideMargin, top, width, height);
    dialog.setFixedSize(dialog.width(), top + height + BottomMargin);
}

QLabel* NewLine(QDialog& dialog, const QString& name) {
    auto* line = new QLabel(&dialog);
    // A saved file's folder may hold anything that looks like markup.
    line->setTextFormat(Qt::PlainText);
    line->setObjectName(name);
    line->setWordWrap(true);
    line->setFocusPolicy(Qt::NoFocus);
    return line;
}

} // namespace

void AddNoticeLine(QDialog& dialog, const QString& notice) {
    if (notice.isEmpty()) {
        return;
    }
    QLabel* line = NewLine(dialog, QStringLiteral("YearNote"));
    line->setText(notice);
    PlaceLine(dialog, *line, dialog.height());
    if (auto* announcer = dialog.findChild<TReadingAnnouncer*>()) {
        announcer->SetNotice(notice);
    }
}

QString SavedToText(const QString& file) {
    //: %1 is the full path of the PDF file just written.
    return QCoreApplication::translate("SavedLine", "Saved to %1").arg(file);
}

void ShowSavedLine(QDialog& dialog, const QString& file) {
    if (file.isEmpty()) {
        return;
    }
    const QString text = SavedToText(file);
    auto* line = dialog.findChild<QLabel*>(SavedLineName);
    int top = dialog.height();
    if (line == nullptr) {
        line = NewLine(dialog, SavedLineName);
        // A file's name is no markup.
        line->setTextFormat(Qt::PlainText);
        line->show();
    } else {
        top = line->y();
    }
    line->setText(text);
    PlaceLine(dialog, *line, top);
    auto* announcer = dialog.findChild<TReadingAnnouncer*>(QStringLiteral("SavedAnnouncer"));
    if (announcer == nullptr) {
        announcer = new TReadingAnnouncer(dialog);
        announcer->setObjectName(QStringLiteral("SavedAnnouncer"));
    }
    announcer->Announce(text);
}

} // namespace tessivar
