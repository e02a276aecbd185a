// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ReportDialog.h"

#include "core/report/ReadingLayout.h"
#include "gui/dialogs/NoticeLine.h"
#include "gui/dialogs/ReportControls.h"
#include "gui/dialogs/ReportKeys.h"
#include "gui/dialogs/SectorButton.h"
#include "gui/paper/ReadingOutput.h"
#include "gui/paper/ReportPainting.h"
#include "gui/text/Cp1252.h"
#include "gui/text/Translated.h"
#include "gui/widgets/PlainToolTip.h"
#include "gui/widgets/TemplateLayout.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>
#include <span>
#include <vector>

namespace tessivar {
namespace {

constexpr int OutputButtonGap = 2;

} // namespace

TReportDialog::TReportDialog(QWidget& parent, const QWidget& ownerClientArea, TReading reading,
                             const TDialogTemplate& layout, int detailsBoxId,
                             QString (*buttonName)(std::size_t index))
    : QDialog(&parent), Reading(std::move(reading)) {
    ApplyDialogTemplate(*this, layout, ownerClientArea);
    Ok = CreateOkButton(layout, *this);
    DetailsBox = CreateDetailsBox(layout.Control(detailsBoxId), *this);
    setAccessibleDescription(Translated(Reading.ListText));
    CreateProfileLine();
    CreateReadingButtons(buttonName);
    CreateOutputButtons(layout, detailsBoxId);
}

// The heading is painted; over its list text an empty label gives the whole
// text to the mouse as a tool tip and to a screen reader as a name, also
// where the line shows it cut short.
void TReportDialog::CreateProfileLine() {
    const QString listText = Translated(Reading.ListText);
    auto* line = new QLabel(this);
    line->setObjectName(QStringLiteral("ProfileLine"));
    line->setGeometry(ProfileListTextArea(width(), fontMetrics().height()));
    line->setToolTip(PlainToolTip(listText));
    line->setAccessibleName(listText);
}

QString TReportDialog::HeadingListText() const {
    return FittedListText(fontMetrics(), DecodeText(Reading.Name), Translated(Reading.ListText),
                          ProfileListTextArea(width(), fontMetrics().height()).width());
}

// The buttons live as the dialog's children; the keyboard keeps their order.
void TReportDialog::CreateReadingButtons(QString (*buttonName)(std::size_t index)) {
    const TReadingLayout& layout = ReadingLayoutOf(Reading.Kind);
    std::vector<QPushButton*> buttons;
    for (std::size_t index = 0; index < Reading.Buttons.size(); ++index) {
        const TReadingButton& reading = Reading.Buttons[index];
        const TButtonPlace& place = layout.ButtonPlaces[index];
        QPushButton* button = PlaceRunTimeButton(
            *NewReadingButton(Translated(reading.Caption), reading.Kind, *this), buttonName(index),
            QRect(place.X, place.Y, place.Width, place.Height));
        if (*reading.Description.Text != '\0') {
            button->setAccessibleDescription(Translated(reading.Description));
        }
        connect(button, &QPushButton::clicked, this,
                [this, index] { Keys->ShowReading(ReadingButtonText(Reading.Buttons[index])); });
        buttons.push_back(button);
    }
    Keys = new TReportKeys(buttons, layout.Columns, *DetailsBox, *Ok, *this);
}

// Over the details box's two top corners, in the strip that both dialogs leave
// free between their reading buttons and the box, so that nothing of the
// template moves or is covered.
void TReportDialog::CreateOutputButtons(const TDialogTemplate& layout, int detailsBoxId) {
    const QRect details = ToPixels(layout.Control(detailsBoxId));
    const int y = details.top() - OutputButtonGap - OutputButtonSize.height();
    const TOutputButtons buttons = tessivar::CreateOutputButtons(
        *this, *Ok, {details.left(), y}, {details.right() + 1 - OutputButtonSize.width(), y});
    connect(buttons.Print, &QPushButton::clicked, this, [this] {
        ShowSavedLine(*this, PrintReadings(*this, {&Reading, 1}));
    });
    connect(buttons.SavePdf, &QPushButton::clicked, this,
            [this] { ShowSavedLine(*this, SaveReadingAsPdf(*this, Reading)); });
}

void TReportDialog::PaintChart(QPainter&) {}

void TReportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        ShowDetailsText(*DetailsBox, TPhrase::Of(Reading.Instruction));
    }
}

void TReportDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintReportBackground(painter, rect());
    PaintChart(painter);
    PaintProfileHeading(painter, HeadingListText());
}

} // namespace tessivar
