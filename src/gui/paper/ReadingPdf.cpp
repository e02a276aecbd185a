// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/paper/ReadingPdf.h"

#include "core/ProgramFacts.h"
#include "core/files/AtomicOutput.h"
#include "core/process/EndingRequest.h"
#include "gui/paper/ReadingPages.h"

#include <QIODevice>
#include <QPdfWriter>
#include <cerrno>
#include <langinfo.h>
#include <string>
#include <unistd.h>

namespace tessivar {
namespace {

constexpr int LetterWidth = 216;
constexpr int PdfResolution = 300;

// Writes to the output's descriptor through a buffer of its own and keeps the
// first error's errno, which a QFile would turn into words.
class TDescriptorDevice : public QIODevice {
public:
    explicit TDescriptorDevice(int fd) : Fd(fd) {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool isSequential() const override { return true; }

    std::error_code Flush() {
        for (std::size_t written = 0; written < Buffer.size() && !Failure;) {
            const ssize_t done = ::write(Fd, Buffer.data() + written, Buffer.size() - written);
            if (done >= 0) {
                written += static_cast<std::size_t>(done);
            } else if (errno != EINTR) {
                Failure = std::error_code(errno, std::generic_category());
            }
        }
        Buffer.clear();
        return Failure;
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }

    qint64 writeData(const char* data, qint64 size) override {
        Buffer.append(data, static_cast<std::size_t>(size));
        if (Buffer.size() >= BufferSize && Flush()) {
            return -1;
        }
        return size;
    }

private:
    static constexpr std::size_t BufferSize = 64 * 1024;
    int Fd;
    std::string Buffer;
    std::error_code Failure;
};

QString CreatorText() {
    return QString::fromLatin1(ProgramName) + QLatin1Char(' ') +
           QString::fromLatin1(ProgramVersion);
}

} // namespace

QPageSize PageSizeForPaperWidth(int millimetres) {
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
    TDescriptorDevice device(output.Descriptor());
    bool cancelled = false;
    bool painted = false;
    {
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
            // The event loop that would end the program waits for this loop.
            cancelled = EndingSignalNoted() != 0 || (progress && !progress(profile + 1));
        }
        painted = pages.Finish();
    }
    if (cancelled) {
        return {.Outcome = TPdfResult::TOutcome::Cancelled};
    }
    if (std::error_code error = device.Flush(); error || !painted) {
        return {.Error = error ? error : std::make_error_code(std::errc::io_error)};
    }
    if (std::error_code error = output.Commit()) {
        return {.Error = error};
    }
    return {.Outcome = TPdfResult::TOutcome::Written};
}

} // namespace tessivar
