// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/HouseReportDialog.h"

#include "reports/ReportControls.h"
#include "reports/ReportPainting.h"
#include "resources/DialogTemplates.h"
#include "ui/Cp1252.h"

#include <QPushButton>
#include <array>

namespace tessivar {
namespace {

constexpr int FirstSectorButtonId = 1002;
constexpr int SectorButtonSize = 80;

// By chart cell 1..9, row by row from North West: the place in pixels of the
// client area, and the direction a screen reader gives for the painted compass.
struct TSectorButton {
    int X, Y;
    const char* Direction;
};
constexpr int CompassColumns = 3;
constexpr std::array<TSectorButton, 9> SectorButtonTable = {{
    {70, 50, "North West"},
    {150, 50, "North"},
    {230, 50, "North East"},
    {70, 130, "West"},
    {150, 130, "Centre: your kua"},
    {230, 130, "East"},
    {70, 210, "South West"},
    {150, 210, "South"},
    {230, 210, "South East"},
}};

// West and East stand a fixed distance above the middle of the client area.
struct TCompassLabel {
    const char* Text;
    int X;
    int Y;
    bool AboveMiddle;
};
constexpr std::array<TCompassLabel, 4> CompassLabels = {{
    {"North", 170, 30, false},
    {"South", 170, 295, false},
    {"West", 30, 60, true},
    {"East", 320, 60, true},
}};

} // namespace

THouseReportDialog::THouseReportDialog(QWidget& parent, const QWidget& ownerClientArea,
                                       const TProfile& profile, const TDirectionChart& chart,
                                       std::int16_t kua)
    : TReportDialog(parent, ownerClientArea, profile, HouseReportDialogTemplate, HouseDetailsBoxId,
                    SectorInstructionText),
      Chart(chart) {
    CreateSectorButtons(kua);
}

// The buttons live as the dialog's children; the keyboard keeps their order.
void THouseReportDialog::CreateSectorButtons(std::int16_t kua) {
    std::array<QPushButton*, 9> buttons{};
    for (std::size_t cell = 1; cell <= 9; ++cell) {
        const bool centre = cell == CentreCell;
        const QString caption = DecodeCp1252(centre ? CentreCaption(kua) : SectorName(Chart[cell]));
        const TSectorButton& place = SectorButtonTable[cell - 1];
        QPushButton* button = CreateRunTimeButton(
            caption,
            QStringLiteral("SectorButton%1").arg(FirstSectorButtonId + static_cast<int>(cell) - 1),
            QRect(place.X, place.Y, SectorButtonSize, SectorButtonSize), *this);
        button->setAccessibleDescription(QString::fromLatin1(place.Direction));
        if (centre) {
            connect(button, &QPushButton::clicked, this,
                    [this, button] { CentreClicked(*button); });
        } else {
            connect(button, &QPushButton::clicked, this,
                    [this, button, cell] { SectorClicked(*button, cell); });
        }
        buttons[cell - 1] = button;
    }
    SetUpKeys(buttons, CompassColumns);
}

void THouseReportDialog::ComposeSectorHeading() {
    tessivar::ComposeSectorHeading(DetailsText, CaptionText.View());
}

void THouseReportDialog::AppendSectorDescription(TSectorKind kind) {
    tessivar::AppendSectorDescription(DetailsText, kind);
}

void THouseReportDialog::SectorClicked(const QPushButton& button, std::size_t cell) {
    ReadCaption(button);
    ComposeSectorHeading();
    AppendSectorDescription(Chart[cell]);
    ShowReading();
}

void THouseReportDialog::CentreClicked(const QPushButton& button) {
    ReadCaption(button);
    ComposeCentreText(DetailsText, CaptionText.View(), Chart);
    ShowReading();
}

void THouseReportDialog::PaintChart(QPainter& painter) {
    // The template's height: a line added below the template leaves the
    // compass where it stands.
    const int middle = HouseReportDialogTemplate.Height * PixelsPerDialogUnit / 2;
    for (const TCompassLabel& label : CompassLabels) {
        DrawTextInColour(painter, label.X, label.AboveMiddle ? middle - label.Y : label.Y,
                         QString::fromLatin1(label.Text), Qt::black);
    }
}

} // namespace tessivar
