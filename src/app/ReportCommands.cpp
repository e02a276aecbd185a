// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/MainWindow.h"
#include "profile/FieldText.h"
#include "readings/DirectionChart.h"
#include "readings/KuaYear.h"
#include "readings/Numbers.h"
#include "reports/HouseReportDialog.h"
#include "reports/NumerologyDialog.h"
#include "reports/SolarYearNote.h"
#include "reports/YearNoteLine.h"
#include "ui/Cp1252.h"
#include "ui/ModalResult.h"

namespace tessivar {

// Both readings report on a copy of the selected profile in WorkingProfile and
// write nothing back.

void TMainWindow::ShowHouseReport() {
    if (!HasSelection()) {
        return;
    }
    WorkingProfile.Data = Document.Profiles().ProfileAt(SelectedIndex()).Data;
    const TProfileRecord& record = WorkingProfile.Data;
    const TKuaYear year = KuaYearOf(FieldText(record.Year), FieldText(record.Month),
                                    FieldText(record.Day), CountFromStartOfSpring);
    const std::int16_t kua = KuaNumber(year.Text, record.Male);
    TDirectionChart chart{};
    FillDirectionChart(chart, kua);
    THouseReportDialog dialog(*this, ClientArea(), WorkingProfile, chart, kua);
    TDetailsText note;
    ComposeSolarYearNote(note, year, record.Male, CountFromStartOfSpring);
    AddYearNoteLine(dialog, DecodeCp1252(note.View()));
    RunModal(dialog);
}

void TMainWindow::ShowNumerologyReport() {
    if (!HasSelection()) {
        return;
    }
    WorkingProfile.Data = Document.Profiles().ProfileAt(SelectedIndex()).Data;
    const TProfileRecord& record = WorkingProfile.Data;
    const std::int16_t talent =
        TalentNumber(FieldText(record.Year), FieldText(record.Month), FieldText(record.Day));
    const std::int16_t life =
        LifeNumber(FieldText(record.Year), FieldText(record.Month), FieldText(record.Day));
    TNumerologyDialog dialog(*this, ClientArea(), WorkingProfile, talent, life);
    RunModal(dialog);
}

} // namespace tessivar
