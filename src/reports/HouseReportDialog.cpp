#include "reports/HouseReportDialog.h"

#include "profile/FieldText.h"
#include "reports/ReportControls.h"
#include "reports/ReportPainting.h"
#include "resources/DialogTemplates.h"
#include "ui/Cp1252.h"
#include "ui/TemplateLayout.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace tessivar {
namespace {

constexpr int FirstSectorButtonId = 1002;
constexpr int SectorButtonSize = 80;

// Pixels in the client area, by chart cell 1..9 (row by row from North West).
struct TButtonPlace {
    int X, Y;
};
constexpr std::array<TButtonPlace, 9> SectorButtonPlaces = {{
    {70, 50},
    {150, 50},
    {230, 50},
    {70, 130},
    {150, 130},
    {230, 130},
    {70, 210},
    {150, 210},
    {230, 210},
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
    : QDialog(&parent), Chart(chart), ProfileRef(profile) {
    const TDialogTemplate& layout = GenerateReport1DialogTemplate;
    ApplyDialogTemplate(*this, layout, ownerClientArea);
    CreateOkButton(layout, *this);
    DetailsBox = CreateDetailsBox(layout.Control(HouseDetailsBoxId), *this);
    CreateSectorButtons(kua);
}

void THouseReportDialog::CreateSectorButtons(std::int16_t kua) {
    for (std::size_t cell = 1; cell <= 9; ++cell) {
        const bool centre = cell == CentreCell;
        const QString caption = DecodeCp1252(centre ? CentreCaption(kua) : SectorName(Chart[cell]));
        const TButtonPlace place = SectorButtonPlaces[cell - 1];
        QPushButton* button = CreateRunTimeButton(
            caption,
            QStringLiteral("SectorButton%1").arg(FirstSectorButtonId + static_cast<int>(cell) - 1),
            QRect(place.X, place.Y, SectorButtonSize, SectorButtonSize), *this);
        if (centre) {
            connect(button, &QPushButton::clicked, this,
                    [this, button] { CentreClicked(*button); });
        } else {
            connect(button, &QPushButton::clicked, this,
                    [this, button, cell] { SectorClicked(*button, cell); });
        }
        SectorButtons[cell - 1] = button;
    }
}

void THouseReportDialog::ComposeSectorHeading() {
    tessivar::ComposeSectorHeading(DetailsText, CaptionText.View());
}

void THouseReportDialog::AppendSectorDescription(TSectorKind kind) {
    tessivar::AppendSectorDescription(DetailsText, kind);
}

void THouseReportDialog::ReadCaption(const QPushButton& button) {
    CaptionText.Assign(EncodeCp1252(button.text()));
}

void THouseReportDialog::SectorClicked(const QPushButton& button, std::size_t cell) {
    ReadCaption(button);
    ComposeSectorHeading();
    AppendSectorDescription(Chart[cell]);
    ShowDetailsText(*DetailsBox, DetailsText.View());
}

void THouseReportDialog::CentreClicked(const QPushButton& button) {
    ReadCaption(button);
    ComposeCentreText(DetailsText, CaptionText.View(), Chart);
    ShowDetailsText(*DetailsBox, DetailsText.View());
}

void THouseReportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        DetailsText.Assign(SectorInstructionText);
        ShowDetailsText(*DetailsBox, DetailsText.View());
    }
}

void THouseReportDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintReportBackground(painter, rect());
    const int middle = height() / 2;
    for (const TCompassLabel& label : CompassLabels) {
        DrawTextAt(painter, label.X, label.AboveMiddle ? middle - label.Y : label.Y,
                   QString::fromLatin1(label.Text), Qt::black);
    }
    PaintProfileHeading(painter, DecodeCp1252(FieldText(ProfileRef.Data.ListText)));
}

} // namespace tessivar
