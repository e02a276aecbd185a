// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileCollection.h"
#include "profile/ProfileRecord.h"

namespace tessivar {

class TProfileListModel;

enum class TStoreOutcome {
    Stored,
    Duplicate, // a stored profile has the same list text: not stored, and the user is told
    Full,      // the collection can hold no more profiles
};

// What Create and Edit do once the dialog has closed with OK, before the
// save: compose the working record's list text and offer a copy of the record
// to the list, which gets a row for it when it is stored.
TStoreOutcome StoreWorkingRecord(TProfileRecord& working, TProfileListModel& rows,
                                 const TProfileCollection& profiles);

} // namespace tessivar
