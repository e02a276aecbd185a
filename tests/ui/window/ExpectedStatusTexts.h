// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tessivar::testing {

// The status box's three texts, as a user reads them.
inline const QString NoProfileText =
    "No Profile was Created! Please click on \"Create Profile\" on the top-right of the above "
    "list box to create a new one.";
inline const QString SelectProfileText =
    "Please click on one of the above to select a user profile. You can only edit a profile, "
    "delete a profile, or view a report(s) after you have selected a user profile.";
inline const QString ReportText =
    "Please click on the report buttons below to view report, or click on the \"Edit Profile\" "
    "or \"Delete Profile\" at the top-right to modify or delete an existing record.";

} // namespace tessivar::testing
