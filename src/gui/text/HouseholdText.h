// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/report/Household.h"

#include <QStringList>

namespace tessivar {

// The lines under a household's table in the reader's words: the reading's
// own (the paper's where `onPaper`), the main door and the bedrooms among
// them.
QStringList HouseholdLineTexts(const THouseholdReading& reading, bool onPaper);

} // namespace tessivar
