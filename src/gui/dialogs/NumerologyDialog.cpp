// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/NumerologyDialog.h"

#include "core/layout/DialogTemplates.h"

#include <array>

namespace tessivar {
namespace {

// Talent first, then Life, as the reading composes them.
QString NumberButtonName(std::size_t index) {
    constexpr std::array names = {"TalentButton", "LifeButton"};
    return QString::fromLatin1(names.at(index));
}

} // namespace

TNumerologyDialog::TNumerologyDialog(QWidget& parent, const QWidget& ownerClientArea,
                                     TReading reading)
    : TReportDialog(parent, ownerClientArea, std::move(reading), NumerologyDialogTemplate,
                    NumerologyDetailsBoxId, NumberButtonName) {}

} // namespace tessivar
