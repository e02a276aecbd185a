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
    if (const TRuntimeFolder folder = ours(); !folder.Path.empty()) {
        qputenv("XDG_RUNTIME_DIR", QByteArray(folder.Path.c_str()));
    }
}

TRuntimeFolder ExportRuntimeFolder() {
    return RuntimeFolderFrom(nullptr, QFile::encodeName(QDir::tempPath()).toStdString());
}

} // namespace tessivar
