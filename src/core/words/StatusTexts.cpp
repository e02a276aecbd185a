// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/words/StatusTexts.h"

namespace tessivar {

// The original program's texts, word for word ("view a report(s)" included);
// the main window tests hold them to the letter (tests/ui/window/ExpectedStatusTexts.h).
TSourceText StatusTextOf(TStatus status) {
    switch (status) {
    case TStatus::NoProfile:
        //: "Create Profile", "Edit Profile" and "Delete Profile" are the window's buttons: use
        //: their words.
        return TESSIVAR_TEXT("StatusTexts",
                             "No Profile was Created! Please click on \"Create Profile\" on the "
                             "top-right of the above list box to create a new one.");
    case TStatus::SelectProfile:
        return TESSIVAR_TEXT("StatusTexts",
                             "Please click on one of the above to select a user profile. You can "
                             "only edit a profile, delete a profile, or view a report(s) after you "
                             "have selected a user profile.");
    case TStatus::Report:
        break;
    }
    return TESSIVAR_TEXT("StatusTexts",
                         "Please click on the report buttons below to view report, or click on the "
                         "\"Edit Profile\" or \"Delete Profile\" at the top-right to modify or "
                         "delete an existing record.");
}

} // namespace tessivar
