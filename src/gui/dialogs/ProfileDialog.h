// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/ProfileRecord.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

class QGroupBox;
class QRadioButton;

namespace tessivar {

struct TControlTemplate;
class TValidatingEdit;

// The object name of the profile dialog's control `id`, or none.
const char* ProfileControlName(int id);

// Enters a new profile or changes a stored one. Shows the first 96 bytes of
// the record it was given when it opens; after OK with every field and the
// date accepted, Record() holds them as entered (the name without the blanks
// around it), and the rest of the record as given (the list text is never
// touched).
class TProfileDialog : public QDialog {
    Q_OBJECT

public:
    // Placed from the owner's client origin; the owner's window is the parent.
    TProfileDialog(QWidget& ownerClientArea, const TProfileRecord& record);

    // Read after exec(): what was given, changed only by an accepted OK.
    const TProfileRecord& Record() const { return Profile; }

    // Offered the record as entered once its fields pass; a refusal (not
    // empty) is shown over the name, and the dialog stays open as typed.
    using TStoreAttempt = std::function<QString(const TProfileRecord& entered)>;
    void SetStoreAttempt(TStoreAttempt attempt) { StoreAttempt = std::move(attempt); }

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* CreateControl(const TControlTemplate& control);
    TValidatingEdit* CreateValidatingEdit(int id);
    void SetTabOrder();
    bool ChildrenAllowClose() const;
    bool DateAllowsClose() const;
    void TransferIn();
    void TransferOut();

    TProfileRecord Profile;
    TStoreAttempt StoreAttempt;
    QGroupBox* GenderBox = nullptr;
    QRadioButton* MaleButton = nullptr;
    QRadioButton* FemaleButton = nullptr;
    TValidatingEdit* NameEdit = nullptr;
    TValidatingEdit* DayEdit = nullptr;
    TValidatingEdit* MonthEdit = nullptr;
    TValidatingEdit* YearEdit = nullptr;
    QWidget* OkButton = nullptr;
    QWidget* CancelButton = nullptr;
    std::vector<TValidatingEdit*> CheckedChildren; // in creation order
    std::vector<QWidget*> TabOrder;
};

} // namespace tessivar
