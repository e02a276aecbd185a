// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reports/ReadingPdf.h"

#include "app/WindowFacts.h"
#include "reports/AtomicOutput.h"
#include "reports/ReadingPages.h"

#include <QFile>
#include <QPdfWriter>
#include <langinfo.h>

namespace tessivar {
namespace {

// Paints the readings of a run of profiles into one PDF and commits it only when every step has
// succeeded. Readings pass from readingsOf through TReadingPages and QPdfWriter into a QFile
// opened on the descriptor of a TAtomicOutput. A cancel or a failure returns before Commit.
constexpr int LetterWidth = 216;
constexpr int PdfResolution = 300;

QString CreatorText() {
    return QString::fromLatin1(ProgramName) + QLatin1Char(' ') +
           QString::fromLatin1(ProgramVersion);
}

std::error_code WriteError(const QFile& file) {
    // Qt keeps no errno; a device that refused a write is an I/O error to us.
    return file.error() == QFileDevice::NoError ? std::error_code()
                                                : std::make_error_code(std::errc::io_error);
}

} // namespace

QPageSize PageSizeForPaperWidth(int millimetres) {
    // Only a width of 216 gives Letter; 210, 0 or any other value gives A4.
    return QPageSize(millimetres == LetterWidth ? QPageSize::Letter : QPageSize::A4);
}

QPageSize LocalePageSize() {
    // glibc gives the width as the value of the pointer.
    const auto width = reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH));
    return PageSizeForPaperWidth(static_cast<int>(width));
}

void SetUpPages(QPagedPaintDevice& device) {
    device.setPageLayout(
        QPageLayout(LocalePageSize(), QPageLayout::Portrait, QMarginsF(), QPageLayout::Point));
}

TPdfResult WriteReadingsPdf(const std::filesystem::path& file, std::size_t count,
                            const TReadingsOf& readingsOf, const TPdfProgress& progress) {
    TAtomicOutput output(file);
    if (output.Descriptor() < 0) {
        return {.Error = output.Error()};
    }
    QFile device;
    // DontCloseHandle leaves the descriptor open when the device closes, as it belongs to output,
    // which still has to commit.
    if (!device.open(output.Descriptor(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        return {.Error = std::make_error_code(std::errc::io_error)};
    }
    bool cancelled = false;
    bool painted = false;
    {
        // The block ends the lives of pages and then writer before the device is closed, so
        // whatever they write on destruction still reaches it.
        QPdfWriter writer(&device);
        writer.setResolution(PdfResolution);
        writer.setTitle(CreatorText());
        writer.setCreator(CreatorText());
        SetUpPages(writer);
        TReadingPages pages(writer);
        for (std::size_t profile = 0; profile < count && !cancelled; ++profile) {
            for (const TReading& reading : readingsOf(profile)) {
                pages.Add(reading);
            }
            // Progress is told how many profiles are done: 1, 2, 3 for a count of 3. A false
            // answer cancels, even after the last; an empty function never does.
            cancelled = progress && !progress(profile + 1);
        }
        painted = pages.Finish();
    }
    if (cancelled) {
        return {.Outcome = TPdfResult::TOutcome::Cancelled};
    }
    device.close();
    // Read after close, which flushes QFile's buffer: a disk that fills up on the last bytes shows
    // only now.
    if (std::error_code error = WriteError(device); error || !painted) {
        return {.Error = error ? error : std::make_error_code(std::errc::io_error)};
    }
    if (std::error_code error = output.Commit()) {
        return {.Error = error};
    }
    return {.Outcome = TPdfResult::TOutcome::Written};
}

} // namespace tessivar
