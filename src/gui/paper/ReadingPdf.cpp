// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReadingPdf.h"

#include "core/ProgramFacts.h"
#include "core/files/AtomicFile.h"
#include "core/files/PdfFonts.h"
#include "core/profile/PdfTarget.h"
#include "core/report/PaperTexts.h"
#include "gui/paper/ReadingPages.h"
#include "gui/text/Translated.h"

#include <QIODevice>
#include <QPdfWriter>
#include <cerrno>
#include <functional>
#include <langinfo.h>
#include <optional>
#include <span>
#include <vector>

namespace tessivar {
namespace {

// Turns readings, household readings and home readings into PDF bytes and, where a path is given,
// into a file. Each Write function runs its Paint counterpart inside WritePdf, whose sink feeds an
// atomic replace; each Paint function gives PaintPdf a title and a callback that adds the pages.
// What QPdfWriter writes goes through TPiecesDevice, which passes it through the font filter and
// hands it on in larger pieces. Failures come back as a TFileStatus, and a cancelled run is one of
// them, under ECANCELED.
constexpr int LetterWidth = 216;
constexpr int PdfResolution = 300;

// Hands what the PDF writer writes on in pieces of a buffer's size, and keeps
// the first refusal, which a QFile would turn into words.
class TPiecesDevice : public QIODevice {
public:
    // The sink is kept by reference, so it must outlive the device. Unbuffered, because Buffer
    // already does the collecting.
    explicit TPiecesDevice(const TPdfBytes& bytes) : Bytes(bytes) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

    // The PDF is complete.
    const TFileStatus& Finish() {
        // Lets the font filter add what it still has to the buffer before the last flush, so call
        // this once the writer has written everything.
        Fonts.Finish(Buffer);
        return Flush();
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override {
        const auto* bytes = reinterpret_cast<const unsigned char*>(data);
        Fonts.Pass({bytes, static_cast<std::size_t>(size)}, Buffer);
        // The buffer is handed on whole once it reaches 65536 bytes: with 65000 held, 1000 more
        // make one piece of 66000. The -1 tells Qt only that the write failed; the reason stays in
        // Status.
        if (Buffer.size() >= BufferSize && !Flush()) {
            return -1;
        }
        return size;
    }

private:
    const TFileStatus& Flush() {
        // After a refusal Status stays failed, so later pieces are not offered to the sink. The
        // buffer is emptied all the same and cannot grow with the rest of the document.
        if (Status && !Buffer.empty()) {
            const std::span<const unsigned char> piece(Buffer);
            Status = Bytes({&piece, 1});
        }
        Buffer.clear();
        return Status;
    }

    static constexpr std::size_t BufferSize = 64 * 1024;
    const TPdfBytes& Bytes;
    TPdfFonts Fonts;
    std::vector<unsigned char> Buffer;
    TFileStatus Status;
};

// Paints the pages; false when told to stop.
using TPagesPainter = std::function<bool(TReadingPages& pages)>;

TFileStatus PaintPdf(const TPdfBytes& bytes, const QString& title, const TPagesPainter& paint,
                     const std::optional<QPageLayout>& paper = {}) {
    TPiecesDevice device(bytes);
    bool cancelled = false;
    bool painted = false;
    {
        // The inner scope destroys the pages and then the writer before device.Finish() runs, so
        // anything written on their way out still reaches the device.
        QPdfWriter writer(&device);
        writer.setResolution(PdfResolution);
        writer.setTitle(title);
        writer.setCreator(CreatorText());
        if (paper) {
            writer.setPageLayout(*paper);
        } else {
            SetUpPages(writer);
        }
        TReadingPages pages(writer);
        cancelled = !paint(pages);
        painted = pages.Finish();
    }
    // Checked first, so a stopped run reports ECANCELED whatever the painting returned, and what
    // is left in the buffer is not flushed.
    if (cancelled) {
        return Failed(TFileOperation::Write, {}, ECANCELED);
    }
    // The sink's own refusal names the real cause, so it goes before the general EIO, which is
    // left for a painting that failed while the sink refused nothing.
    if (const TFileStatus& flushed = device.Finish(); !flushed) {
        return flushed;
    }
    return painted ? TFileStatus{} : Failed(TFileOperation::Write, {}, EIO);
}

// Through the file layer's replace: the file appears whole or not at all.
TFileStatus WritePdf(const std::filesystem::path& file, TSystemCalls& calls,
                     const std::function<TFileStatus(const TPdfBytes& bytes)>& paint) {
    TAtomicReplace replace(file, calls, TReplacing::Output, WhyNoPdfReplaces);
    if (!replace.Status()) {
        return replace.Status();
    }
    // A failed or cancelled painting returns below without reaching Commit, the step that puts the
    // new file in place.
    TFileStatus painted = paint([&replace](TPieces pieces) { return replace.Write(pieces); });
    if (!painted) {
        // PaintPdf knows no file and leaves the path empty in its own failures; the target is
        // filled in here, and a path already given is kept.
        if (painted.Failure.Path.empty()) {
            painted.Failure.Path = file;
        }
        return painted;
    }
    return replace.Commit().Status;
}

} // namespace

QString DocumentTitle(std::size_t count, std::span<const TReading> firstReadings) {
    // One profile can still have several readings, so both counts must be 1 before the title names
    // a single reading.
    if (count == 1 && firstReadings.size() == 1) {
        return Translated(ReadingDocumentTitle(firstReadings.front()));
    }
    return Translated(ExportDocumentTitle(
        count, firstReadings.empty() ? TPhrase::Verbatim("") : firstReadings.front().ListText));
}

QString CreatorText() {
    return QString::fromLatin1(ProgramName) + QLatin1Char(' ') +
           QString::fromLatin1(ProgramVersion);
}

QPageSize PageSizeForPaperWidth(int millimetres) {
    // 216 gives Letter; 210, or any other width, gives A4.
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

TFileStatus PaintReadingsPdf(const TPdfBytes& bytes, std::size_t count,
                             const TReadingsOf& readingsOf, const TPdfProgress& progress,
                             const std::optional<QPageLayout>& paper) {
    // The first profile is composed here for the title alone, then again in AddAll's counting and
    // painting passes, so readingsOf must give the same readings each time. With no profiles it is
    // not called.
    const QString title = DocumentTitle(count, count > 0 ? readingsOf(0) : std::vector<TReading>{});
    return PaintPdf(
        bytes, title,
        [&](TReadingPages& pages) { return pages.AddAll(count, readingsOf, progress); }, paper);
}

TFileStatus WriteReadingsPdf(const std::filesystem::path& file, std::size_t count,
                             const TReadingsOf& readingsOf, const TPdfProgress& progress,
                             TSystemCalls& calls, const std::optional<QPageLayout>& paper) {
    return WritePdf(file, calls, [&](const TPdfBytes& bytes) {
        return PaintReadingsPdf(bytes, count, readingsOf, progress, paper);
    });
}

TFileStatus PaintHouseholdPdf(const TPdfBytes& bytes, const THouseholdReading& household,
                              const std::optional<QPageLayout>& paper) {
    return PaintPdf(
        bytes, Translated(household.PdfTitle),
        [&household](TReadingPages& pages) {
            // Adding a household has no progress to ask, so the callback returns true and PaintPdf
            // does not take the run for a cancelled one.
            pages.AddHousehold(household);
            return true;
        },
        paper);
}

TFileStatus WriteHouseholdPdf(const std::filesystem::path& file, const THouseholdReading& household,
                              TSystemCalls& calls, const std::optional<QPageLayout>& paper) {
    return WritePdf(file, calls, [&](const TPdfBytes& bytes) {
        return PaintHouseholdPdf(bytes, household, paper);
    });
}

TFileStatus PaintHomePdf(const TPdfBytes& bytes, std::span<const THomeReading> homes,
                         const TPlanScene& scene, const std::optional<QPageLayout>& paper) {
    // An empty span has no front(), so the title is then empty.
    const QString title = homes.empty() ? QString() : Translated(homes.front().DocumentTitle);
    return PaintPdf(
        bytes, title,
        [&](TReadingPages& pages) {
            pages.AddHomes(homes, scene);
            return true;
        },
        paper);
}

TFileStatus WriteHomePdf(const std::filesystem::path& file, std::span<const THomeReading> homes,
                         const TPlanScene& scene, TSystemCalls& calls,
                         const std::optional<QPageLayout>& paper) {
    return WritePdf(file, calls, [&](const TPdfBytes& bytes) {
        return PaintHomePdf(bytes, homes, scene, paper);
    });
}

bool WasCancelled(const TFileStatus& status) {
    // Looks at the code alone, so it holds for a Paint status without a path and for a Write
    // status that WritePdf gave one.
    return status.Failure.Code == SystemError(ECANCELED);
}

} // namespace tessivar
