// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ReportDialog.h"

#include "core/reading/ReadingLayout.h"
#include "gui/dialogs/ReportControls.h"
#include "gui/dialogs/ReportKeys.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/TemplateLayout.h"
#include "gui/paper/ReadingOutput.h"
#include "gui/paper/ReportPainting.h"

#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QShowEvent>
#include <span>
#include <vector>

namespace tessivar {
namespace {

constexpr int OutputButtonWidth = 100;
constexpr int OutputButtonHeight = 24;
constexpr int OutputButtonGap = 2;

struct TOutputButton {
    const char* Caption;
    const char* ObjectName;
    const char* AccessibleName;
};
const TOutputButton PrintButton = {"Print\u2026", "PrintButton", "Print"};
const TOutputButton SavePdfButton = {"Save as PDF\u2026", "SavePdfButton", "Save as PDF"};

} // namespace

TReportDialog::TReportDialog(QWidget& parent, const QWidget& ownerClientArea, TReading reading,
                             const TDialogTemplate& layout, int detailsBoxId,
                             QString (*buttonName)(std::size_t index))
    : QDialog(&parent), Reading(std::move(reading)) {
    ApplyDialogTemplate(*this, layout, ownerClientArea);
    Ok = CreateOkButton(layout, *this);
    DetailsBox = CreateDetailsBox(layout.Control(detailsBoxId), *this);
    setAccessibleDescription(DecodeCp1252(Reading.ListText));
    CreateReadingButtons(buttonName);
    CreateOutputButtons(layout, detailsBoxId);
}

// The buttons live as the dialog's children; the keyboard keeps their order.
void TReportDialog::CreateReadingButtons(QString (*buttonName)(std::size_t index)) {
    const TReadingLayout& layout = ReadingLayoutOf(Reading.Kind);
    std::vector<QPushButton*> buttons;
    for (std::size_t index = 0; index < Reading.Buttons.size(); ++index) {
        const TReadingButton& reading = Reading.Buttons[index];
        const TButtonPlace& place = layout.ButtonPlaces[index];
        QPushButton* button =
            CreateRunTimeButton(DecodeCp1252(reading.Caption), buttonName(index),
                                QRect(place.X, place.Y, place.Width, place.Height), *this);
        if (!reading.Description.empty()) {
            button->setAccessibleDescription(DecodeCp1252(reading.Description));
        }
        connect(button, &QPushButton::clicked, this,
                [this, index] { Keys->ShowReading(Reading.Buttons[index].Text); });
        buttons.push_back(button);
    }
    Keys = new TReportKeys(buttons, layout.Columns, *DetailsBox, *Ok, *this);
}

// Over the details box's two top corners, in the strip that both dialogs leave
// free between their reading buttons and the box, so that nothing of the
// template moves or is covered.
void TReportDialog::CreateOutputButtons(const TDialogTemplate& layout, int detailsBoxId) {
    const QRect details = ToPixels(layout.Control(detailsBoxId));
    const int y = details.top() - OutputButtonGap - OutputButtonHeight;
    const auto create = [this, y](const TOutputButton& kind, int x) {
        QPushButton* button = CreateRunTimeButton(
            QString::fromUtf8(kind.Caption), QString::fromLatin1(kind.ObjectName),
            QRect(x, y, OutputButtonWidth, OutputButtonHeight), *this);
        button->setAccessibleName(QString::fromLatin1(kind.AccessibleName));
        return button;
    };
    QPushButton* print = create(PrintButton, details.left());
    QPushButton* save = create(SavePdfButton, details.right() + 1 - OutputButtonWidth);
    QWidget::setTabOrder(Ok, print);
    QWidget::setTabOrder(print, save);
    connect(print, &QPushButton::clicked, this, [this] { PrintReadings(*this, {&Reading, 1}); });
    connect(save, &QPushButton::clicked, this, [this] { SaveReadingAsPdf(*this, Reading); });
    auto* printKey = new QShortcut(QKeySequence::Print, this);
    connect(printKey, &QShortcut::activated, print, &QPushButton::click);
}

void TReportDialog::PaintChart(QPainter&) {}

void TReportDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        ShowDetailsText(*DetailsBox, Reading.Instruction);
    }
}

void TReportDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintReportBackground(painter, rect());
    PaintChart(painter);
    PaintProfileHeading(painter, DecodeCp1252(Reading.ListText));
}

} // namespace tessivar
