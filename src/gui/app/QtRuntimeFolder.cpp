// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/QtRuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QtGlobal>

namespace tessivar {

void HandQtARuntimeFolder(const std::function<TRuntimeFolder()>& ours) {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    // A shared folder passed over is the lock's to tell of, which it learns
    // only from XDG_RUNTIME_DIR left unset.
    if (const TRuntimeFolder folder = ours(); !folder.Path.empty() && !folder.PassedOver.Code) {
        qputenv("XDG_RUNTIME_DIR", QByteArray(folder.Path.c_str()));
    }
}

TRuntimeFolder ExportRuntimeFolder() {
    return RuntimeFolderFrom(nullptr, QFile::encodeName(QDir::tempPath()).toStdString());
}

} // namespace tessivar
