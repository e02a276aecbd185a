// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/NumerologyDialog.h"

#include "reports/ReportControls.h"
#include "resources/DialogTemplates.h"
#include "ui/Cp1252.h"

#include <QPushButton>
#include <array>

namespace tessivar {
namespace {

// Pixels in the client area; the two buttons stand one under the other.
constexpr int NumberButtonX = 40;
constexpr int TalentButtonY = 50;
constexpr int LifeButtonY = 80;
constexpr int NumberButtonWidth = 300;
// The Talent button covers rows 50 to 74, so the Life button at 80 leaves a gap of five.
constexpr int NumberButtonHeight = 25;

} // namespace

// Only the Life value is kept: the Talent text is composed from the button's caption alone, the
// Life text from caption and number.
TNumerologyDialog::TNumerologyDialog(QWidget& parent, const QWidget& ownerClientArea,
                                     const TProfile& profile, std::int16_t talentValue,
                                     std::int16_t lifeValue)
    : TReportDialog(parent, ownerClientArea, profile, NumerologyDialogTemplate,
                    NumerologyDetailsBoxId, NumberInstructionText),
      LifeValue(lifeValue) {
    TalentButton = CreateNumberButton("TalentButton", TalentCaption(talentValue), TalentButtonY);
    LifeButton = CreateNumberButton("LifeButton", LifeCaption(LifeValue), LifeButtonY);
    connect(TalentButton, &QPushButton::clicked, this, &TNumerologyDialog::TalentClicked);
    connect(LifeButton, &QPushButton::clicked, this, &TNumerologyDialog::LifeClicked);
    // One under the other: a grid of one column.
    const std::array numberButtons = {TalentButton, LifeButton};
    // Needs both buttons to exist already, and must run before a click can arrive, because
    // ShowReading goes through the Keys made here.
    SetUpKeys(numberButtons, 1);
}

// The button becomes a child of this dialog, which deletes it; the pointers kept in the class own
// nothing.
QPushButton* TNumerologyDialog::CreateNumberButton(const char* objectName,
                                                   const std::string& caption, int y) {
    return CreateRunTimeButton(DecodeCp1252(caption), QString::fromLatin1(objectName),
                               QRect(NumberButtonX, y, NumberButtonWidth, NumberButtonHeight),
                               *this);
}

// The order matters: the caption is read back into CaptionText, the text composed from it into
// DetailsText, and ShowReading then displays whatever DetailsText holds.
void TNumerologyDialog::TalentClicked() {
    ReadCaption(*TalentButton);
    ComposeTalentText(DetailsText, CaptionText.View());
    ShowReading();
}

void TNumerologyDialog::LifeClicked() {
    ReadCaption(*LifeButton);
    ComposeLifeText(DetailsText, CaptionText.View(), LifeValue);
    ShowReading();
}

} // namespace tessivar
