// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

#include <QString>

namespace tessivar {

// The reader's words for a text of the core.
QString Translated(TSourceText source);
// A phrase with its placeholders filled, each value in the reader's words.
QString Translated(const TPhrase& phrase);

} // namespace tessivar
