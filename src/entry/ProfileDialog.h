// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <vector>

class QGroupBox;
class QRadioButton;

namespace tessivar {

struct TControlTemplate;
struct TProfileRecord;
class TValidatingEdit;

// Enters a new profile or changes a stored one. Shows the first 96 bytes of
// the caller's record when it opens (the caller may fill the record after
// construction) and writes them back only after OK with every field accepted;
// the list text is never touched.
class TProfileDialog : public QDialog {
    Q_OBJECT

public:
    // Placed from the owner's client origin; the owner's window is the parent.
    TProfileDialog(QWidget& ownerClientArea, TProfileRecord& transferBuffer);

    void accept() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QWidget* CreateControl(const TControlTemplate& control);
    TValidatingEdit* CreateValidatingEdit(int id);
    void SetTabOrder();
    bool ChildrenAllowClose() const;
    void TransferIn();
    void TransferOut();

    TProfileRecord& TransferBuffer;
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
