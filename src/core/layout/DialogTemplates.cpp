// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/layout/DialogTemplates.h"

#include "core/ProgramFacts.h"
#include "core/words/ReportTexts.h"

#include <array>

namespace tessivar {
namespace {

using enum TControlKind;

// Captions and control texts are the original templates' word for word (the
// About box's lines but its version are this program's own); DialogTextsTest
// holds them to the letter.

constexpr std::array CreateProfileControls = {
    TControlTemplate{NameEditId, Edit, "", 43, 9, 83, 12, true, "Name"},
    TControlTemplate{MaleButtonId, RadioButton, "Male", 31, 37, 28, 12, true, nullptr, "Gender"},
    TControlTemplate{FemaleButtonId, RadioButton, "Female", 71, 37, 40, 12, true, nullptr,
                     "Gender"},
    TControlTemplate{DayEditId, Edit, "", 55, 58, 11, 12, true, "Birth day"},
    TControlTemplate{MonthEditId, Edit, "", 80, 58, 11, 12, true, "Birth month"},
    TControlTemplate{YearEditId, Edit, "", 105, 58, 20, 12, true, "Birth year"},
    TControlTemplate{OkId, DefaultPushButton, "OK", 32, 80, 24, 14, true},
    TControlTemplate{NoId, StaticText, "Name:", 15, 11, 22, 8, false, nullptr, nullptr, NameEditId},
    TControlTemplate{GenderBoxId, GroupBox, "Gender", 16, 29, 109, 23, false},
    TControlTemplate{NoId, StaticText, "Birthdate:", 14, 61, 36, 7, false},
    TControlTemplate{NoId, StaticText, "/", 72, 60, 2, 8, false},
    TControlTemplate{NoId, StaticText, "/", 97, 60, 4, 8, false},
    TControlTemplate{CancelId, PushButton, "Cancel", 85, 80, 24, 14, true},
};

constexpr std::array GenerateReport1Controls = {
    TControlTemplate{OkId, DefaultPushButton, "OK", 83, 200, 24, 14, true},
    TControlTemplate{HouseDetailsBoxId, MultiLineEdit, "", 14, 163, 162, 32, true, "Details"},
};

constexpr std::array GenerateReport2Controls = {
    TControlTemplate{OkId, DefaultPushButton, "OK", 83, 103, 24, 14, true},
    TControlTemplate{NumerologyDetailsBoxId, MultiLineEdit, "", 14, 66, 162, 32, true, "Details"},
};

constexpr std::array AboutControls = {
    TControlTemplate{NoId, Icon, "TessivarIcon", 20, 13, 16, 16, false},
    // The title line takes the focus, so a screen reader reads it when the box opens.
    TControlTemplate{NoId, CentredText, "Tessivar Feng Shui Self Evaluation v" TESSIVAR_RELEASE, 40,
                     12, 75, 17, true},
    TControlTemplate{NoId, CentredText, "www.zizivira.example", 19, 37, 95, 9, false},
    TControlTemplate{NoId, CentredText, "For personal use.", 19, 48, 95, 9, false},
};

// The household's dialogs are this program's own; their texts that depend on
// the number of members are composed with the reading's.
constexpr std::array HouseholdPickerControls = {
    TControlTemplate{HouseholdPromptId, StaticText, "", 10, 6, 160, 10, false, nullptr, nullptr,
                     HouseholdMemberListId},
    TControlTemplate{HouseholdMemberListId, CheckList, "", 10, 18, 160, 120, true, "Members"},
    TControlTemplate{HouseholdLimitLineId, StaticText, "", 10, 141, 160, 10, false},
    TControlTemplate{HouseholdSharedLabelId, StaticText, "", 10, 154, 160, 10, false, nullptr,
                     nullptr, HouseholdSharedId},
    TControlTemplate{HouseholdSharedId, ComboBox, "", 10, 165, 160, 14, true},
    TControlTemplate{OkId, DefaultPushButton, "OK", 48, 186, 36, 14, true},
    TControlTemplate{CancelId, PushButton, "Cancel", 96, 186, 36, 14, true},
};

constexpr std::array HouseholdReportControls = {
    TControlTemplate{HouseholdMembersId, StaticText, "", 15, 14, 300, 66, false},
    TControlTemplate{HouseholdTableId, Table, "", 15, 82, 300, 90, true, "Directions"},
    TControlTemplate{HouseholdLinesBoxId, MultiLineEdit, "", 15, 176, 300, 80, true, "Details"},
    TControlTemplate{OkId, DefaultPushButton, "OK", 153, 262, 24, 14, true},
};

} // namespace

const TDialogTemplate CreateProfileDialogTemplate = {
    "CreateProfileDialog", "Create a New Profile", 30, 30, 142, 101, CreateProfileControls};
const TDialogTemplate HouseReportDialogTemplate = {
    "GenerateReport1Dialog", "Finding your Suitable House", 0, 0, 190, 220,
    GenerateReport1Controls};
const TDialogTemplate NumerologyDialogTemplate = {
    "GenerateReport2Dialog", "Your Numerology Reading", 0, 0, 190, 120, GenerateReport2Controls};
const TDialogTemplate AboutDialogTemplate = {"AboutDialog", "About", 30,           30,
                                             134,           61,      AboutControls};
const TDialogTemplate HouseholdPickerDialogTemplate = {
    "HouseholdPickerDialog", HouseholdTitle.data(), 30, 30, 180, 206, HouseholdPickerControls};
const TDialogTemplate HouseholdReportDialogTemplate = {
    "HouseholdReportDialog", HouseholdTitle.data(), 0, 0, 330, 282, HouseholdReportControls};

} // namespace tessivar
