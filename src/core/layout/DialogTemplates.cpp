// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/layout/DialogTemplates.h"

#include "core/words/ReportTexts.h"

#include <array>
#include <string_view>

namespace tessivar {
namespace {

using enum TControlKind;

// Captions and control texts are the original templates' word for word (the
// About box's lines but its version are this program's own); DialogTextsTest
// holds them to the letter. Each is translated under its template's name; the
// icon's resource name and the web address are names, not words.

constexpr std::array CreateProfileControls = {
    TControlTemplate{
        NameEditId, Edit, {}, 43, 9, 83, 12, true, TESSIVAR_TEXT("CreateProfileDialog", "Name")},
    TControlTemplate{MaleButtonId,
                     RadioButton,
                     TESSIVAR_TEXT("CreateProfileDialog", "Male"),
                     31,
                     37,
                     28,
                     12,
                     true,
                     {},
                     TESSIVAR_TEXT("CreateProfileDialog", "Gender")},
    TControlTemplate{FemaleButtonId,
                     RadioButton,
                     TESSIVAR_TEXT("CreateProfileDialog", "Female"),
                     71,
                     37,
                     40,
                     12,
                     true,
                     {},
                     TESSIVAR_TEXT("CreateProfileDialog", "Gender")},
    TControlTemplate{DayEditId,
                     Edit,
                     {},
                     55,
                     58,
                     11,
                     12,
                     true,
                     TESSIVAR_TEXT("CreateProfileDialog", "Birth day")},
    TControlTemplate{MonthEditId,
                     Edit,
                     {},
                     80,
                     58,
                     11,
                     12,
                     true,
                     TESSIVAR_TEXT("CreateProfileDialog", "Birth month")},
    TControlTemplate{YearEditId,
                     Edit,
                     {},
                     105,
                     58,
                     20,
                     12,
                     true,
                     TESSIVAR_TEXT("CreateProfileDialog", "Birth year")},
    TControlTemplate{OkId, DefaultPushButton, TESSIVAR_TEXT("CreateProfileDialog", "OK"), 32, 80,
                     24, 14, true},
    TControlTemplate{NoId,
                     StaticText,
                     TESSIVAR_TEXT("CreateProfileDialog", "Name:"),
                     15,
                     11,
                     22,
                     8,
                     false,
                     {},
                     {},
                     NameEditId},
    TControlTemplate{GenderBoxId, GroupBox, TESSIVAR_TEXT("CreateProfileDialog", "Gender"), 16, 29,
                     109, 23, false},
    TControlTemplate{NoId, StaticText, TESSIVAR_TEXT("CreateProfileDialog", "Birthdate:"), 14, 61,
                     36, 7, false},
    TControlTemplate{NoId, StaticText, TESSIVAR_TEXT("CreateProfileDialog", "/"), 72, 60, 2, 8,
                     false},
    TControlTemplate{NoId, StaticText, TESSIVAR_TEXT("CreateProfileDialog", "/"), 97, 60, 4, 8,
                     false},
    TControlTemplate{CancelId, PushButton, TESSIVAR_TEXT("CreateProfileDialog", "Cancel"), 85, 80,
                     24, 14, true},
};

// OK stands first, so it is also first in the tab order although it is drawn at the bottom. The
// details box has no caption, and its accessible name is all that tells a screen reader what it
// is. In the 190 units of the dialog's width the box runs from 14 to 176, which leaves 14 on each
// side, and the button is centred: 83 + 12 = 95.
constexpr std::array GenerateReport1Controls = {
    TControlTemplate{OkId, DefaultPushButton, TESSIVAR_TEXT("GenerateReport1Dialog", "OK"), 83, 200,
                     24, 14, true},
    TControlTemplate{HouseDetailsBoxId,
                     MultiLineEdit,
                     {},
                     14,
                     163,
                     162,
                     32,
                     true,
                     TESSIVAR_TEXT("GenerateReport1Dialog", "Details")},
};

// The same two controls as in the first report, 97 units higher: the box at 66 instead of 163, the
// button at 103 instead of 200. The texts repeat those of the first report but carry this
// template's name, under which they are translated.
constexpr std::array GenerateReport2Controls = {
    TControlTemplate{OkId, DefaultPushButton, TESSIVAR_TEXT("GenerateReport2Dialog", "OK"), 83, 103,
                     24, 14, true},
    TControlTemplate{NumerologyDetailsBoxId,
                     MultiLineEdit,
                     {},
                     14,
                     66,
                     162,
                     32,
                     true,
                     TESSIVAR_TEXT("GenerateReport2Dialog", "Details")},
};

// The title is the one tab stop and the one control with an id of its own. The others share NoId,
// and Control(NoId) would return the first of them, the icon, so a line that code has to address
// needs its own id. An empty first string marks a text that is not translated.
constexpr std::array AboutControls = {
    TControlTemplate{NoId, Icon, {"", "TessivarIcon"}, 20, 13, 16, 16, false},
    // The title line takes the focus, so a screen reader reads it when the box opens.
    //: %1 is the release, as "1.00"
    TControlTemplate{AboutTitleId, CentredText,
                     TESSIVAR_TEXT("AboutDialog", "Tessivar Feng Shui Self Evaluation v%1"), 40, 12,
                     75, 17, true},
    TControlTemplate{NoId, CentredText, {"", "www.zizivira.example"}, 19, 37, 95, 9, false},
    TControlTemplate{NoId, CentredText, TESSIVAR_TEXT("AboutDialog", "For personal use."), 19, 48,
                     95, 9, false},
};

// The household's dialogs are this program's own; their texts that depend on
// the number of members are composed with the reading's.
constexpr std::array HouseholdPickerControls = {
    TControlTemplate{
        HouseholdPromptId, StaticText, {}, 10, 6, 160, 10, false, {}, {}, HouseholdMemberListId},
    TControlTemplate{HouseholdMemberListId,
                     CheckList,
                     {},
                     10,
                     18,
                     160,
                     120,
                     true,
                     TESSIVAR_TEXT("HouseholdPickerDialog", "Members")},
    TControlTemplate{HouseholdLimitLineId, StaticText, {}, 10, 141, 160, 10, false},
    TControlTemplate{HouseholdSharedLabelId,
                     StaticText,
                     TESSIVAR_TEXT("HouseholdPickerDialog", "Sharing a bedroom:"),
                     10,
                     154,
                     160,
                     10,
                     false,
                     {},
                     {},
                     HouseholdSharedId},
    TControlTemplate{HouseholdSharedId, ComboBox, {}, 10, 165, 160, 14, true},
    TControlTemplate{OkId, DefaultPushButton, TESSIVAR_TEXT("HouseholdPickerDialog", "OK"), 48, 186,
                     36, 14, true},
    TControlTemplate{CancelId, PushButton, TESSIVAR_TEXT("HouseholdPickerDialog", "Cancel"), 96,
                     186, 36, 14, true},
};

// Four controls stacked in 330 by 282 units, each starting below the end of the one before: 14 +
// 66 = 80, 82 + 90 = 172, 176 + 80 = 256, then OK from 262 to 276. To make one taller, move those
// under it and the dialog's height too. The members' text takes no focus, so the tab order is
// table, details, OK.
constexpr std::array HouseholdReportControls = {
    TControlTemplate{HouseholdMembersId, StaticText, {}, 15, 14, 300, 66, false},
    TControlTemplate{HouseholdTableId,
                     Table,
                     {},
                     15,
                     82,
                     300,
                     90,
                     true,
                     TESSIVAR_TEXT("HouseholdReportDialog", "Directions")},
    TControlTemplate{HouseholdLinesBoxId,
                     MultiLineEdit,
                     {},
                     15,
                     176,
                     300,
                     80,
                     true,
                     TESSIVAR_TEXT("HouseholdReportDialog", "Details")},
    TControlTemplate{OkId, DefaultPushButton, TESSIVAR_TEXT("HouseholdReportDialog", "OK"), 153,
                     262, 24, 14, true},
};

} // namespace

// A const at namespace scope is normally private to its source file; the extern declarations in
// the header are what let other files link to these templates. Controls is a span and copies
// nothing, so it has to view an array that lives as long as the program, as those above do. At
// PixelsPerDialogUnit this dialog's 142 by 101 units are 284 by 202 pixels.
const TDialogTemplate CreateProfileDialogTemplate = {
    "CreateProfileDialog",
    TESSIVAR_TEXT("CreateProfileDialog", "Create a New Profile"),
    30,
    30,
    142,
    101,
    CreateProfileControls};
// The first string has to stay equal to the one the control texts are marked with, since it names
// the template they are translated under. The four numbers are X, Y, Width and Height in that
// order.
const TDialogTemplate HouseReportDialogTemplate = {
    "GenerateReport1Dialog",
    TESSIVAR_TEXT("GenerateReport1Dialog", "Finding your Suitable House"),
    0,
    0,
    190,
    220,
    GenerateReport1Controls};
// A span accepts either report's array, so the compiler would not notice the two being swapped.
// Control() would: asked for NumerologyDetailsBoxId in the other array, it finds nothing and
// aborts the program.
const TDialogTemplate NumerologyDialogTemplate = {
    "GenerateReport2Dialog",
    TESSIVAR_TEXT("GenerateReport2Dialog", "Your Numerology Reading"),
    0,
    0,
    190,
    120,
    GenerateReport2Controls};
// The lowest line ends at 48 + 9 = 57 of the 61 units of height, so another line of text needs a
// taller box.
const TDialogTemplate AboutDialogTemplate = {
    "AboutDialog", TESSIVAR_TEXT("AboutDialog", "About"), 30, 30, 134, 61, AboutControls};
// The household's dialogs are titled as its reading.
constexpr TSourceText HouseholdCaption = TESSIVAR_TEXT("HouseholdDialogs", "Household Reading");
// Compared as string views, by their characters; two plain pointers would be compared by address.
// The title is spelled out a second time in the caption, and a change to just one of the two stops
// the build here.
static_assert(std::string_view(HouseholdCaption.Text) == HouseholdTitle);
// Both household dialogs share one caption, marked with "HouseholdDialogs" instead of a template's
// name, so it is translated once for the two. OK spans 48 to 84 and Cancel 96 to 132, which
// centres the pair on 90, half of the width.
const TDialogTemplate HouseholdPickerDialogTemplate = {
    "HouseholdPickerDialog", HouseholdCaption, 30, 30, 180, 206, HouseholdPickerControls};
// Its control texts are still marked with "HouseholdReportDialog"; the caption alone is shared
// with the picker.
const TDialogTemplate HouseholdReportDialogTemplate = {
    "HouseholdReportDialog", HouseholdCaption, 0, 0, 330, 282, HouseholdReportControls};

} // namespace tessivar
