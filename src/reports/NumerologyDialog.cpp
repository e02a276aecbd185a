// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/NumerologyDialog.h"

#include "profile/FieldText.h"
#include "reports/ReportControls.h"
#include "reports/ReportKeys.h"
#include "reports/ReportPainting.h"
#include "resources/DialogTemplates.h"
#include "ui/Cp1252.h"
#include "ui/TemplateLayout.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <array>

namespace tessivar {
namespace {

// Pixels in the client area; the two buttons stand one under the other.
constexpr int NumberButtonX = 40;
constexpr int TalentButtonY = 50;
constexpr int LifeButtonY = 80;
constexpr int NumberButtonWidth = 300;
constexpr int NumberButtonHeight = 25;

} // namespace

TNumerologyDialog::TNumerologyDialog(QWidget& parent, const QWidget& ownerClientArea,
                                     const TProfile& profile, std::int16_t talentValue,
                                     std::int16_t lifeValue)
    : QDialog(&parent), ProfileRef(profile), TalentValue(talentValue), LifeValue(lifeValue) {
    const TDialogTemplate& layout = GenerateReport2DialogTemplate;
    ApplyDialogTemplate(*this, layout, ownerClientArea);
    QPushButton* ok = CreateOkButton(layout, *this);
    DetailsBox = CreateDetailsBox(layout.Control(NumerologyDetailsBoxId), *this);
    TalentButton = CreateNumberButton("TalentButton", TalentCaption(TalentValue), TalentButtonY);
    LifeButton = CreateNumberButton("LifeButton", LifeCaption(LifeValue), LifeButtonY);
    connect(TalentButton, &QPushButton::clicked, this, &TNumerologyDialog::TalentClicked);
    connect(LifeButton, &QPushButton::clicked, this, &TNumerologyDialog::LifeClicked);
    // One under the other: a grid of one column.
    const std::array numberButtons = {TalentButton, LifeButton};
    Keys = new TReportKeys(numberButtons, 1, *DetailsBox, *ok, *this);
    setAccessibleDescription(DecodeCp1252(FieldText(ProfileRef.Data.ListText)));
}

QPushButton* TNumerologyDialog::CreateNumberButton(const char* objectName,
                                                   const std::string& caption, int y) {
    return CreateRunTimeButton(DecodeCp1252(caption), QString::fromLatin1(objectName),
                               QRect(NumberButtonX, y, NumberButtonWidth, NumberButtonHeight),
                               *this);
}

void TNumerologyDialog::ReadCaption(const QPushButton& button) {
    CaptionText.Assign(EncodeCp1252(button.text()));
}

void TNumerologyDialog::TalentClicked() {
    ReadCaption(*TalentButton);
    ComposeTalentText(DetailsText, CaptionText.View());
    Keys->ShowReading(DetailsText.View());
}

void TNumerologyDialog::LifeClicked() {
    ReadCaption(*LifeButton);
    ComposeLifeText(DetailsText, CaptionText.View(), LifeValue);
    Keys->ShowReading(DetailsText.View());
}

void TNumerologyDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        DetailsText.Assign(NumberInstructionText);
        ShowDetailsText(*DetailsBox, DetailsText.View());
    }
}

void TNumerologyDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintReportBackground(painter, rect());
    PaintProfileHeading(painter, DecodeCp1252(FieldText(ProfileRef.Data.ListText)));
}

} // namespace tessivar
