#pragma once

#include <QDialog>

namespace tessivar {

// The program's modal results: 1 for OK, 2 for everything that cancels.
enum TModalResult : int { ResultOk = 1, ResultCancel = 2 };

inline TModalResult RunModal(QDialog& dialog) {
    return dialog.exec() == QDialog::Accepted ? ResultOk : ResultCancel;
}

} // namespace tessivar
