// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReadingOutput.h"

#include "core/session/EndingRequest.h"
#include "gui/paper/ReadingPages.h"
#include "gui/paper/ReadingPdf.h"
#include "gui/settings/UserSettings.h"
#include "gui/text/Cp1252.h"
#include "gui/text/FileErrorText.h"
#include "gui/text/Translated.h"
#include "gui/widgets/ModalResult.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <functional>
#include <system_error>

namespace tessivar {
namespace {

QString SaveAsPdfTitle() {
    return QCoreApplication::translate("ReadingOutput", "Save as PDF");
}

//: A file name; %1 is whose reading it is (a name, or the household), %2 the reading's title
QString PdfFileName(const QString& whose, const QString& title) {
    return QCoreApplication::translate("ReadingOutput", "%1 - %2.pdf").arg(whose, title);
}

QString PrintTitle() {
    return QCoreApplication::translate("ReadingOutput", "Print");
}

const QString PdfFolderKey = QStringLiteral("Readings/PdfFolder");

// Where the last PDF went, while it is there; the documents folder before.
QString PdfFolder() {
    const QString last = UserSettings().value(PdfFolderKey).toString();
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The full path a PDF was written to, as the user is told it.
QString WrittenFileText(const QString& file) {
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

// `title` is what a print to a PDF file takes as its title. The file a print
// to a PDF file wrote; empty for a printer, a cancel or a failure, which is
// told in the PDF's failure box.
QString PreviewPages(QWidget& parent, const QString& title,
                     const std::function<void(TReadingPages&)>& paint) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPages(printer);
    printer.setDocName(title);
    printer.setCreator(CreatorText());
    QPrintPreviewDialog preview(&printer, &parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QString written;
    QString failed;
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&paint, &written, &failed](QPrinter* target) {
                         TReadingPages pages(*target);
                         paint(pages);
                         // Not the preview's pictures: the print itself, to a file.
                         const bool toPdfFile =
                             target->paintEngine()->type() == QPaintEngine::Pdf &&
                             target->outputFormat() == QPrinter::PdfFormat &&
                             !target->outputFileName().isEmpty();
                         const bool finished = pages.Finish();
                         if (!toPdfFile) {
                             return;
                         }
                         // Qt's printers cannot take back what they began
                         // (QPrinter::abort fails), so the cut-short file goes.
                         if (EndingSignalNoted() != 0) {
                             QFile::remove(target->outputFileName());
                         } else if (finished) {
                             written = target->outputFileName();
                         } else {
                             failed = target->outputFileName();
                         }
                     });
    ExecModal(preview);
    if (!failed.isEmpty()) {
        ShowPdfFailure(parent, PrintTitle(),
                       {TFileOperation::Write, QFile::encodeName(failed).toStdString(),
                        std::make_error_code(std::errc::io_error)});
    }
    return written.isEmpty() ? QString() : WrittenFileText(written);
}

} // namespace

QString PrintReadings(QWidget& parent, std::span<const TReading> readings) {
    return PreviewPages(parent, DocumentTitle(1, readings), [readings](TReadingPages& pages) {
        pages.AddAll(1, [readings](std::size_t) {
            return std::vector<TReading>(readings.begin(), readings.end());
        });
    });
}

QString PrintHousehold(QWidget& parent, const THouseholdReading& household) {
    return PreviewPages(parent, Translated(household.PdfTitle),
                        [&household](TReadingPages& pages) { pages.AddHousehold(household); });
}

void PrintHome(QWidget& parent, const THomeReading& home, const TPlanScene& scene) {
    PreviewPages(parent, Translated(home.DocumentTitle), [&](TReadingPages& pages) {
        pages.AddHomes({&home, 1}, scene);
    });
}

QString AskPdfFileName(QWidget& parent, const QString& suggestedName) {
    QFileDialog dialog(&parent, SaveAsPdfTitle(), QDir(PdfFolder()).filePath(suggestedName),
                       QCoreApplication::translate("ReadingOutput", "PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("PdfFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (ExecModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    const QString file = dialog.selectedFiles().front();
    UserSettings().setValue(PdfFolderKey, QFileInfo(file).absolutePath());
    return file;
}

void ShowPdfFailure(QWidget& parent, const QString& title, const TFileError& error) {
    QMessageBox box(QMessageBox::Warning, title,
                    //: %1 says which file could not be written and why
                    QCoreApplication::translate("ReadingOutput", "The PDF could not be written: %1")
                        .arg(FileErrorText(error)),
                    QMessageBox::Ok, &parent);
    ExecModal(box);
}

QString SaveReadingAsPdf(QWidget& parent, const TReading& reading) {
    const QString suggested = PdfFileName(DecodeText(reading.Name), ReadingTitle(reading));
    const QString file = AskPdfFileName(parent, suggested);
    if (file.isEmpty()) {
        return {};
    }
    const TFileStatus written =
        WriteReadingsPdf(QFile::encodeName(file).toStdString(), 1,
                         [&reading](std::size_t) { return std::vector<TReading>{reading}; });
    if (!written) {
        ShowPdfFailure(parent, SaveAsPdfTitle(), written.Failure);
        return {};
    }
    return WrittenFileText(file);
}

QString SaveHouseholdAsPdf(QWidget& parent, const THouseholdReading& household) {
    const QString suggested =
        PdfFileName(Translated(household.Household), Translated(household.Title));
    const QString file = AskPdfFileName(parent, suggested);
    if (file.isEmpty()) {
        return {};
    }
    const TFileStatus written = WriteHouseholdPdf(QFile::encodeName(file).toStdString(), household);
    if (!written) {
        ShowPdfFailure(parent, SaveAsPdfTitle(), written.Failure);
        return {};
    }
    return WrittenFileText(file);
}

void SaveHomeAsPdf(QWidget& parent, const THomeReading& home, const TPlanScene& scene) {
    const QString title = Translated(home.Title);
    // A home's name may hold what a file name may not.
    QString name = QString::fromStdString(home.HomeName);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString file =
        AskPdfFileName(parent, name.isEmpty() ? title + QStringLiteral(".pdf")
                                              : QStringLiteral("%1 - %2.pdf").arg(name, title));
    if (file.isEmpty()) {
        return;
    }
    const TFileStatus written =
        WriteHomePdf(QFile::encodeName(file).toStdString(), {&home, 1}, scene);
    if (!written) {
        ShowPdfFailure(parent, SaveAsPdfTitle(), written.Failure);
    }
}

} // namespace tessivar
