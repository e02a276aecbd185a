// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/FieldText.h"
#include "core/report/Household.h"
#include "gui/dialogs/HomeDialog.h"
#include "gui/dialogs/HouseholdDialog.h"
#include "gui/dialogs/HouseholdPicker.h"
#include "gui/text/Cp1252.h"
#include "gui/text/Translated.h"
#include "gui/widgets/ModalResult.h"
#include "gui/window/MainWindow.h"

#include <cstddef>
#include <vector>

namespace tessivar {

// The members are chosen from the profiles as they stand when the command
// starts, and read from that same copy; nothing is written back.
void TMainWindow::ShowHouseholdReport() {
    const TProfileCollection& profiles = Document.Profiles();
    if (!HouseholdCanBeChosenFrom(static_cast<std::size_t>(profiles.ProfileCount()))) {
        return;
    }
    std::vector<TProfileRecord> records;
    QStringList listTexts;
    // Both lists grow in step, so an index into one fits the other: if the picker returns 0 and 2,
    // the members are records[0] and records[2].
    for (std::int16_t index = 0; index < profiles.ProfileCount(); ++index) {
        records.push_back(profiles.ProfileAt(index).Data);
        listTexts << Translated(ListTextPhrase(records.back()));
    }
    // SelectedIndex() takes the front of the selected rows, which must not be empty, so it is
    // asked only when there is a selection.
    THouseholdPicker picker(*this, ClientArea(), listTexts,
                            HasSelection() ? std::optional<int>(SelectedIndex()) : std::nullopt);
    if (RunModal(picker) != ResultOk) {
        return;
    }
    std::vector<TProfileRecord> members;
    for (std::size_t index : picker.Members()) {
        members.push_back(records[index]);
    }
    // The callback holds members by reference; they are declared before the dialog and so outlive
    // it.
    THouseholdDialog dialog(
        *this, ClientArea(),
        ComposeHouseholdReading(members, CountFromStartOfSpring, picker.SharedBedroom()),
        [this, &members](QDialog& over) {
            // If no command has asked for the homes yet, Homes() reads their file here and may
            // show its warning before this dialog opens.
            THomeDialog home(over, Homes(), members, CountFromStartOfSpring);
            RunModal(home);
        });
    RunModal(dialog);
}

} // namespace tessivar
