// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

class QString;
class QWidget;

namespace tessivar {

// The title of every warning about the profiles, their file or a field.
inline constexpr TSourceText DataErrorTitle = TESSIVAR_TEXT("DataErrorBox", "Data error");

// A modal warning box titled DataErrorTitle, owned by `owner`, with an OK button.
void ShowDataError(QWidget* owner, const QString& text);

} // namespace tessivar
