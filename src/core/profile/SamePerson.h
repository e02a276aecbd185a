// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/ProfileRecord.h"

namespace tessivar {

// Whether two records stand for one person, however each was typed: the names
// without the blanks around them and without case, the gender by Male, and
// day, month and year as numbers ("01" is "1").
bool SamePerson(const TProfileRecord& a, const TProfileRecord& b);

} // namespace tessivar
