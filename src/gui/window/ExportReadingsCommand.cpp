// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/ExportReadingsCommand.h"

#include "core/profile/FieldText.h"
#include "core/profile/ProfileCollection.h"
#include "core/report/Reading.h"
#include "gui/paper/ReadingOutput.h"
#include "gui/paper/ReadingPdf.h"
#include "gui/text/Cp1252.h"
#include "gui/text/Translated.h"
#include "gui/widgets/ModalResult.h"
#include "gui/widgets/PlainMessageBox.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tessivar {
namespace {

const char* const ExportTitle = QT_TRANSLATE_NOOP("ExportReadings", "Export Readings as PDF");

QString Words(const char* text) {
    return QCoreApplication::translate("ExportReadings", text);
}
// A shorter export is over before a progress dialog would be read.
constexpr int ProgressAfterMs = 500;
// What a window frame's title bar takes beside its title, at most.
constexpr int TitleBarButtonsRoom = 120;

enum class TExportScope { SelectedProfile, EveryProfile };

// Asked only with a row selected: the selected profile, checked and with the
// keyboard on it, or every one; nullopt when the user cancelled.
std::optional<TExportScope> AskWhichProfiles(QWidget& parent, const TProfileCollection& profiles,
                                             std::int16_t selectedRow) {
    QDialog dialog(&parent);
    dialog.setObjectName(QStringLiteral("ExportChoiceDialog"));
    dialog.setWindowTitle(Words(ExportTitle));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(
        new QLabel(Words(QT_TRANSLATE_NOOP("ExportReadings", "Write both readings of:")), &dialog));
    auto* all = new QRadioButton(
        //: %1 is the number of profiles
        Words(QT_TRANSLATE_NOOP("ExportReadings", "every profile, %1 in all"))
            .arg(profiles.ProfileCount()),
        &dialog);
    all->setObjectName(QStringLiteral("AllProfilesButton"));
    layout->addWidget(all);
    auto* selected = new QRadioButton(
        //: %1 is the profile's list text: name, gender, birth date
        Words(QT_TRANSLATE_NOOP("ExportReadings", "the selected profile, %1"))
            .arg(Translated(ListTextPhrase(profiles.ProfileAt(selectedRow).Data))),
        &dialog);
    selected->setObjectName(QStringLiteral("SelectedProfileButton"));
    selected->setChecked(true);
    layout->addWidget(selected);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Wide enough for the whole title beside the frame's buttons.
    dialog.setMinimumWidth(dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()) +
                           TitleBarButtonsRoom);
    selected->setFocus();
    if (ExecModal(dialog) != QDialog::Accepted) {
        return std::nullopt;
    }
    return selected->isChecked() ? TExportScope::SelectedProfile : TExportScope::EveryProfile;
}

// "Ana Kiru - Readings.pdf" for one profile, "profiles - Readings.pdf" for
// every profile of the folder "profiles".
QString SuggestedFileName(const QString& subject) {
    //: A file name
    return subject.isEmpty()
               ? Words(QT_TRANSLATE_NOOP("ExportReadings", "Readings.pdf"))
               //: A file name; %1 is a profile's name or the folder's
               : Words(QT_TRANSLATE_NOOP("ExportReadings", "%1 - Readings.pdf")).arg(subject);
}

QString DataFolderName(const std::filesystem::path& dataFile) {
    // With an error code, absolute() does not throw; on failure it returns an empty path, so the
    // folder name is empty and the suggestion becomes "Readings.pdf".
    std::error_code error;
    // Normal, so that "./TESSIVAR.DB" (a start on ".") names the folder, not ".".
    const std::filesystem::path folder =
        std::filesystem::absolute(dataFile, error).lexically_normal().parent_path();
    return QFile::decodeName(folder.filename().c_str());
}

} // namespace

QString ExportedStatusText(const QString& file) {
    //: %1 is the PDF file's path
    return Words(QT_TRANSLATE_NOOP("ExportReadings", "The readings were written to %1"))
        .arg(QDir::toNativeSeparators(file));
}

QString ExportReadingsAsPdf(QWidget& parent, const TProfileCollection& profiles,
                            const std::filesystem::path& dataFile,
                            std::optional<std::int16_t> selectedRow, bool fromStartOfSpring) {
    if (profiles.ProfileCount() == 0) {
        TPlainMessageBox box(
            QMessageBox::Information, Words(ExportTitle),
            Words(QT_TRANSLATE_NOOP("ExportReadings", "There are no profiles to export.")),
            QMessageBox::Ok, &parent);
        ExecModal(box);
        return {};
    }
    const std::optional<TExportScope> scope =
        selectedRow ? AskWhichProfiles(parent, profiles, *selectedRow) : TExportScope::EveryProfile;
    if (!scope) {
        return {};
    }
    const bool one = scope == TExportScope::SelectedProfile;
    const QString file = AskPdfFileName(
        parent,
        SuggestedFileName(one ? DecodeText(FieldText(profiles.ProfileAt(*selectedRow).Data.Name))
                              : DataFolderName(dataFile)));
    if (file.isEmpty()) {
        return {};
    }
    const std::size_t count = one ? 1 : static_cast<std::size_t>(profiles.ProfileCount());
    QProgressDialog progress(
        Words(QT_TRANSLATE_NOOP("ExportReadings", "Writing the readings\u2026")),
        Words(QT_TRANSLATE_NOOP("ExportReadings", "Cancel")), 0, static_cast<int>(PdfSteps(count)),
        &parent);
    progress.setObjectName(QStringLiteral("ExportProgress"));
    progress.setWindowTitle(Words(ExportTitle));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ProgressAfterMs);
    const TFileStatus written = WriteReadingsPdf(
        QFile::encodeName(file).toStdString(), count,
        [&](std::size_t profile) {
            const auto row = static_cast<std::int16_t>(one ? *selectedRow : profile);
            return ComposeReadings(profiles.ProfileAt(row).Data, fromStartOfSpring);
        },
        [&progress](std::size_t stepsDone) {
            progress.setValue(static_cast<int>(stepsDone));
            return !progress.wasCanceled();
        });
    progress.reset();
    if (!written && !WasCancelled(written)) {
        ShowPdfFailure(parent, Words(ExportTitle), written.Failure);
    }
    return written ? file : QString();
}

} // namespace tessivar
