// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReadingOutput.h"

#include "core/ProgramFacts.h"
#include "gui/paper/ReadingPages.h"
#include "gui/paper/ReadingPdf.h"
#include "gui/settings/UserSettings.h"
#include "gui/text/Cp1252.h"
#include "gui/text/FileErrorText.h"
#include "gui/text/Translated.h"
#include "gui/widgets/ModalResult.h"
#include "gui/widgets/PlainMessageBox.h"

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
#include <filesystem>
#include <functional>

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

// This run's PDF folder where the settings could not keep it, and whether
// that was told: once a run.
struct TPdfFolderNotKept {
    QString Folder;
    bool Told = false;
};

TPdfFolderNotKept& PdfFolderNotKept() {
    static TPdfFolderNotKept notKept;
    return notKept;
}

// Where the last PDF went, while it is there; the documents folder before.
QString PdfFolder() {
    QString last = PdfFolderNotKept().Folder;
    if (const std::optional<std::string> saved = SavedSetting(TSetting::PdfFolder);
        last.isEmpty() && saved) {
        last = QString::fromStdString(*saved);
    }
    if (!last.isEmpty() && QFileInfo(last).isDir()) {
        return last;
    }
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// The folder holds for this run whatever the settings file does; that it
// will not last is told once.
void KeepPdfFolder(QWidget& parent, const QString& folder) {
    TPdfFolderNotKept& notKept = PdfFolderNotKept();
    const TFileStatus kept = KeepSetting(TSetting::PdfFolder, folder.toStdString());
    notKept.Folder = kept ? QString() : folder;
    if (kept || notKept.Told) {
        return;
    }
    notKept.Told = true;
    const QString program = QString::fromLatin1(ProgramName);
    TPlainMessageBox box(
        QMessageBox::Warning, SaveAsPdfTitle(),
        //: %1 is the settings file's path, %2 the program's name
        QCoreApplication::translate("ReadingOutput",
                                    "The PDF's folder could not be kept in %1; it holds until %2 "
                                    "ends.")
            .arg(FullPathText(UserSettingsFile()), program),
        QMessageBox::Ok, &parent);
    box.setDetailedText(FileErrorText(kept.Failure));
    ExecModal(box);
}

// Writes the print to a PDF file on the paper the print dialog chose.
using TPdfFileWriter =
    std::function<TFileStatus(const std::filesystem::path& file, const QPageLayout& paper)>;

// The full path a PDF was written to, as the user is told it.
QString WrittenFileText(const QString& file) {
    return QDir::toNativeSeparators(QFileInfo(file).absoluteFilePath());
}

// `title` is the document's name for a printer. A print to a PDF file never
// reaches Qt's own writer, which would open the file itself, truncate it in
// place and leave it cut short: it goes through the one replace, which
// refuses what a PDF may not replace, and which a signal or a failure leaves
// as it was. The file a print to a PDF file wrote; empty for a printer, a
// cancel or a failure, which is told in the PDF's failure box.
QString PreviewPages(QWidget& parent, const QString& title,
                     const std::function<void(TReadingPages&)>& paint,
                     const TPdfFileWriter& writeFile) {
    QPrinter printer(QPrinter::HighResolution);
    SetUpPages(printer);
    printer.setDocName(title);
    printer.setCreator(CreatorText());
    QPrintPreviewDialog preview(&printer, &parent);
    preview.setObjectName(QStringLiteral("PrintPreview"));
    QString written;
    TFileStatus failed;
    QObject::connect(
        &preview, &QPrintPreviewDialog::paintRequested, &preview, [&](QPrinter* target) {
            // Not the preview's pictures: the print itself, to a file. Any
            // engine of Qt's given a file name would open it itself.
            const bool toFile = target->paintEngine()->type() != QPaintEngine::Picture &&
                                !target->outputFileName().isEmpty();
            if (!toFile) {
                TReadingPages pages(*target);
                paint(pages);
                pages.Finish();
                return;
            }
            TFileStatus status = writeFile(
                QFile::encodeName(target->outputFileName()).toStdString(), target->pageLayout());
            if (status) {
                written = target->outputFileName();
            } else if (!WasCancelled(status)) {
                failed = std::move(status);
            }
        });
    ExecModal(preview);
    if (!failed) {
        ShowPdfFailure(parent, PrintTitle(), failed.Failure);
    }
    return written.isEmpty() ? QString() : WrittenFileText(written);
}

} // namespace

QString PrintReadings(QWidget& parent, std::span<const TReading> readings) {
    const TReadingsOf readingsOf = [readings](std::size_t) {
        return std::vector<TReading>(readings.begin(), readings.end());
    };
    return PreviewPages(
        parent, DocumentTitle(1, readings),
        [&readingsOf](TReadingPages& pages) { pages.AddAll(1, readingsOf); },
        [&readingsOf](const std::filesystem::path& file, const QPageLayout& paper) {
            return WriteReadingsPdf(file, 1, readingsOf, {}, SystemCalls(), paper);
        });
}

QString PrintHousehold(QWidget& parent, const THouseholdReading& household) {
    return PreviewPages(
        parent, Translated(household.PdfTitle),
        [&household](TReadingPages& pages) { pages.AddHousehold(household); },
        [&household](const std::filesystem::path& file, const QPageLayout& paper) {
            return WriteHouseholdPdf(file, household, SystemCalls(), paper);
        });
}

QString PrintHome(QWidget& parent, const THomeReading& home, const TPlanScene& scene) {
    return PreviewPages(
        parent, Translated(home.DocumentTitle),
        [&](TReadingPages& pages) {
            pages.AddHomes({&home, 1}, scene);
        },
        [&](const std::filesystem::path& file, const QPageLayout& paper) {
            return WriteHomePdf(file, {&home, 1}, scene, SystemCalls(), paper);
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
    KeepPdfFolder(parent, QFileInfo(file).absolutePath());
    return file;
}

void ShowPdfFailure(QWidget& parent, const QString& title, const TFileError& error) {
    TPlainMessageBox box(
        QMessageBox::Warning, title,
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

QString SaveHomeAsPdf(QWidget& parent, const THomeReading& home, const TPlanScene& scene) {
    const QString title = Translated(home.Title);
    // A home's name may hold what a file name may not.
    QString name = QString::fromStdString(home.HomeName);
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString file = AskPdfFileName(parent, name.isEmpty() ? title + QStringLiteral(".pdf")
                                                               : PdfFileName(name, title));
    if (file.isEmpty()) {
        return {};
    }
    const TFileStatus written =
        WriteHomePdf(QFile::encodeName(file).toStdString(), {&home, 1}, scene);
    if (!written) {
        ShowPdfFailure(parent, SaveAsPdfTitle(), written.Failure);
        return {};
    }
    return WrittenFileText(file);
}

} // namespace tessivar
