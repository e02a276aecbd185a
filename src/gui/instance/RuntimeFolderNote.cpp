// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/instance/RuntimeFolderNote.h"

#include <QString>
#include <QtGlobal>

namespace tessivar {
namespace {

// Drops one Qt warning by its opening words and passes other messages to the handler kept here,
// which the constructor sets and the destructor puts back; one filter may live at a time, or
// HandleMessage would call itself.
QtMessageHandler PreviousHandler = nullptr;

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtWarningMsg &&
        text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        return;
    }
    PreviousHandler(type, context, text);
}

} // namespace

TRuntimeFolderNoteFilter::TRuntimeFolderNoteFilter() {
    PreviousHandler = qInstallMessageHandler(HandleMessage);
}

TRuntimeFolderNoteFilter::~TRuntimeFolderNoteFilter() {
    qInstallMessageHandler(PreviousHandler);
    PreviousHandler = nullptr;
}

} // namespace tessivar
