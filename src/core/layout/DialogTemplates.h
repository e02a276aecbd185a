// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"
#include "core/layout/DialogTemplate.h"

namespace tessivar {

extern const TDialogTemplate CreateProfileDialogTemplate;
// "GenerateReport1Dialog" and "GenerateReport2Dialog" by their names of old.
extern const TDialogTemplate HouseReportDialogTemplate;
extern const TDialogTemplate NumerologyDialogTemplate;
extern const TDialogTemplate AboutDialogTemplate;
extern const TDialogTemplate HouseholdPickerDialogTemplate;
extern const TDialogTemplate HouseholdReportDialogTemplate;

// Control ids the dialogs address.
inline constexpr int NameEditId = 101;
inline constexpr int GenderBoxId = 102;
inline constexpr int MaleButtonId = 103;
inline constexpr int FemaleButtonId = 104;
inline constexpr int DayEditId = 105;
inline constexpr int MonthEditId = 106;
inline constexpr int YearEditId = 107;
inline constexpr int HouseDetailsBoxId = 1011;
inline constexpr int NumerologyDetailsBoxId = 1102;
// The About box's title line, which the release completes.
inline constexpr int AboutTitleId = 1401;
inline constexpr int HouseholdPromptId = 1201;
inline constexpr int HouseholdMemberListId = 1202;
inline constexpr int HouseholdLimitLineId = 1203;
inline constexpr int HouseholdSharedLabelId = 1204;
inline constexpr int HouseholdSharedId = 1205;
inline constexpr int HouseholdMembersId = 1301;
inline constexpr int HouseholdTableId = 1302;
inline constexpr int HouseholdLinesBoxId = 1303;

} // namespace tessivar
