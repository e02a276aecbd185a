// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/reading/Reading.h"

#include <QPageSize>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <system_error>
#include <vector>

class QPagedPaintDevice;

namespace tessivar {

// The paper of the user's locale: Letter where it is 216 mm wide, A4 elsewhere.
QPageSize LocalePageSize();
QPageSize PageSizeForPaperWidth(int millimetres);

// The locale's paper and no margins of the device's own.
void SetUpPages(QPagedPaintDevice& device);

struct TPdfResult {
    enum class TOutcome { Written, Cancelled, Failed };
    TOutcome Outcome = TOutcome::Failed;
    std::error_code Error{}; // for Failed
};

// Composes the readings of one profile of those being written.
using TReadingsOf = std::function<std::vector<TReading>(std::size_t profile)>;
// Told how many profiles are done; false stops the export.
using TPdfProgress = std::function<bool(std::size_t done)>;

// Writes the readings of `count` profiles into `file`, which appears whole or
// not at all: cancelled (by `progress` or by an ending signal) or failed, an
// existing file keeps every byte.
TPdfResult WriteReadingsPdf(const std::filesystem::path& file, std::size_t count,
                            const TReadingsOf& readingsOf, const TPdfProgress& progress = {});

} // namespace tessivar
