// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"

#include <QString>

class QWidget;

namespace tessivar {

// "The profiles could not be saved: " and the reason.
QString NotSavedText(const TFileError& reason);

// Tells, in a "Data error" box, that a save failed and why; the change stays
// in memory.
void ShowSaveFailure(QWidget* owner, const TFileError& reason);

enum class TUnsavedChangesAnswer { Retry, QuitWithoutSaving, Cancel };

// Asks, as the program is about to end with changes that could not be saved,
// whether to try again, to end without them, or not to end.
TUnsavedChangesAnswer AskAboutUnsavedChanges(QWidget* owner, const TFileError& reason);

} // namespace tessivar
