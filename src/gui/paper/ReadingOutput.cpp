// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReadingOutput.h"

#include "core/process/EndingRequest.h"
#include "gui/kit/Cp1252.h"
#include "gui/kit/FileErrorText.h"
#include "gui/kit/ModalResult.h"
#include "gui/paper/ReadingPages.h"
#include "gui/paper/ReadingPdf.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace tessivar {
namespace {

QString SaveAsPdfTitle() {
    return QStringLiteral("Save as PDF");
}

} // namespace

void PrintReadings(QWidget& parent, std::span<const TReading> readings) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPages(printer);
    // A print to a PDF file takes these as its title and creator.
    printer.setDocName(DocumentTitle(1, readings));
    printer.setCreator(CreatorText());
    QPrintPreviewDialog preview(&printer, &parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [readings](QPrinter* target) {
            TReadingPages pages(*target);
            pages.AddAll(readings);
            // Not the preview's pictures: the print itself, to a file.
            const bool toPdfFile = target->paintEngine()->type() == QPaintEngine::Pdf &&
                                   target->outputFormat() == QPrinter::PdfFormat &&
                                   !target->outputFileName().isEmpty();
            pages.Finish();
            // Qt's printers cannot take back what they began
            // (QPrinter::abort fails), so the cut-short file goes.
            if (EndingSignalNoted() != 0 && toPdfFile) {
                QFile::remove(target->outputFileName());
            }
        });
    ExecModal(preview);
}

QString AskPdfFileName(QWidget& parent, const QString& suggestedName) {
    QFileDialog dialog(&parent, SaveAsPdfTitle(),
                       QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                           .filePath(suggestedName),
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("PdfFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().front();
}

void ShowPdfFailure(QWidget& parent, const QString& title, const TFileError& error) {
    QMessageBox box(QMessageBox::Warning, title,
                    QStringLiteral("The PDF could not be written: %1").arg(FileErrorText(error)),
                    QMessageBox::Ok, &parent);
    ExecModal(box);
}

void SaveReadingAsPdf(QWidget& parent, const TReading& reading) {
    const QString suggested =
        QStringLiteral("%1 - %2.pdf").arg(DecodeCp1252(reading.Name), ReadingTitle(reading));
    const QString file = AskPdfFileName(parent, suggested);
    if (file.isEmpty()) {
        return;
    }
    const TFileStatus written =
        WriteReadingsPdf(QFile::encodeName(file).toStdString(), 1,
                         [&reading](std::size_t) { return std::vector<TReading>{reading}; });
    // Cancelled only by a signal that ends the program: nothing to tell.
    if (!written && !WasCancelled(written)) {
        ShowPdfFailure(parent, SaveAsPdfTitle(), written.Failure);
    }
}

} // namespace tessivar
