// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/files/SystemCalls.h"
#include "core/report/Household.h"
#include "core/report/Reading.h"
#include "gui/paper/ReadingPages.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QPagedPaintDevice;

namespace tessivar {

// The paper of the user's locale: Letter where it is 216 mm wide, A4 elsewhere.
QPageSize LocalePageSize();
QPageSize PageSizeForPaperWidth(int millimetres);

// The locale's paper and no margins of the device's own.
void SetUpPages(QPagedPaintDevice& device);

// What a PDF holds, for its title: the reading and its profile when it holds
// one reading, else the readings of `count` profiles (or of the one).
QString DocumentTitle(std::size_t count, std::span<const TReading> firstReadings);
// The program and its version, as the PDF's creator.
QString CreatorText();

// Takes the PDF's bytes as they come; a refusal stops the painting.
using TPdfBytes = std::function<TFileStatus(TPieces pieces)>;

// Paints the readings of `count` profiles as one PDF into `bytes`, on `paper`
// (the locale's by default). Stopped by `progress` or by an ending signal, the
// status says ECANCELED (WasCancelled).
TFileStatus PaintReadingsPdf(const TPdfBytes& bytes, std::size_t count,
                             const TReadingsOf& readingsOf, const TPdfProgress& progress = {},
                             const std::optional<QPageLayout>& paper = {});

// Paints them into `file` through the file layer's replace: the file appears
// whole or not at all; cancelled or failed, an existing file keeps every byte.
// It replaces only a PDF or an empty file (WhyNoPdfReplaces), and never the
// profile file, by any of its names.
TFileStatus WriteReadingsPdf(const std::filesystem::path& file, std::size_t count,
                             const TReadingsOf& readingsOf, const TPdfProgress& progress = {},
                             TSystemCalls& calls = SystemCalls(),
                             const std::optional<QPageLayout>& paper = {});

// The same for a household's reading; the PDF's title names the household.
TFileStatus PaintHouseholdPdf(const TPdfBytes& bytes, const THouseholdReading& household,
                              const std::optional<QPageLayout>& paper = {});
TFileStatus WriteHouseholdPdf(const std::filesystem::path& file, const THouseholdReading& household,
                              TSystemCalls& calls = SystemCalls(),
                              const std::optional<QPageLayout>& paper = {});

// Home readings over one plan, a page each; the PDF's title names the home.
TFileStatus PaintHomePdf(const TPdfBytes& bytes, std::span<const THomeReading> homes,
                         const TPlanScene& scene, const std::optional<QPageLayout>& paper = {});
TFileStatus WriteHomePdf(const std::filesystem::path& file, std::span<const THomeReading> homes,
                         const TPlanScene& scene, TSystemCalls& calls = SystemCalls(),
                         const std::optional<QPageLayout>& paper = {});

bool WasCancelled(const TFileStatus& status);

} // namespace tessivar
