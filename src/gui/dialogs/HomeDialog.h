// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/HomesDocument.h"
#include "core/profile/ProfileRecord.h"
#include "core/report/HomeReading.h"

#include <QDialog>
#include <QImage>
#include <filesystem>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tessivar {

class TPlanView;

// The homes beside the profiles, for one person or a household: the list of
// homes to add, change and remove, the home's name, its main door's bearing
// and its plan; the chart over the plan, each sector with its rating in a list
// a screen reader goes through, and the reading's lines; Print and Save as PDF.
class THomeDialog : public QDialog {
    Q_OBJECT

public:
    THomeDialog(QWidget& parent, THomesDocument& homes, std::vector<TProfileRecord> people,
                bool fromStartOfSpring);

    // The reading as the dialog shows it now; empty while the bearing is not one.
    const std::optional<THomeReading>& Reading() const { return Shown; }

private:
    void CreateControls();
    void ShowHomes(std::optional<std::size_t> select);
    void SelectHome(int row);
    void StartNewHome();
    void ChoosePlan();
    void ClearPlan();
    void SaveHome();
    void RemoveHome();
    void Recompose();
    void ShowPlanNote(const QString& text);
    void ShowSaved(const QString& file);
    bool TellSaveFailure(const TSaveResult& saved);

    THomesDocument& Homes;
    const std::vector<TProfileRecord> People;
    const bool FromStartOfSpring;
    // The home being edited: the stored one's index, or none for a new one.
    std::optional<std::size_t> Editing;
    TPlanPlacement Placement;
    // The plan shown: the stored copy's, or one chosen and not yet copied.
    QImage Plan;
    std::string StoredPlan;
    std::optional<std::filesystem::path> ChosenPlan;
    std::optional<THomeReading> Shown;

    QListWidget* HomesList = nullptr;
    QLineEdit* NameEdit = nullptr;
    QLineEdit* FacingEdit = nullptr;
    QLabel* PlanNote = nullptr;
    QLabel* SavedLine = nullptr;
    QComboBox* DoorSideBox = nullptr;
    TPlanView* View = nullptr;
    QListWidget* SectorList = nullptr;
    QPlainTextEdit* DetailsBox = nullptr;
    QPushButton* RemoveButton = nullptr;
    QPushButton* SaveButton = nullptr;
    QPushButton* PrintButton = nullptr;
    QPushButton* PdfButton = nullptr;
};

} // namespace tessivar
