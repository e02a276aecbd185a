// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/widgets/DataErrorBox.h"

#include "gui/text/Translated.h"
#include "gui/widgets/ModalResult.h"
#include "gui/widgets/PlainMessageBox.h"

#include <QMessageBox>

namespace tessivar {

// Blocks until the warning is closed, so the box can live on the stack; ExecModal then gives the
// owner's window, if any, the keyboard back.
void ShowDataError(QWidget* owner, const QString& text) {
    TPlainMessageBox box(QMessageBox::Warning, Translated(DataErrorTitle), text, QMessageBox::Ok,
                         owner);
    ExecModal(box);
}

} // namespace tessivar
