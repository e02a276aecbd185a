// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <cstdint>
#include <filesystem>
#include <optional>

class QWidget;

namespace tessivar {

class TProfileCollection;

// Export Readings as PDF: asks whether every profile or only the selected one
// (when a row is selected; without, every one), then for the file, suggesting
// a name from the profile or from the folder of `dataFile`, and writes both
// readings of each with a progress dialog that can be cancelled; a cancelled
// export leaves no file. The house readings count years as
// `fromStartOfSpring` says. Returns the file written, empty when none was.
QString ExportReadingsAsPdf(QWidget& parent, const TProfileCollection& profiles,
                            const std::filesystem::path& dataFile,
                            std::optional<std::int16_t> selectedRow, bool fromStartOfSpring);

// What the status box says once the export is written.
QString ExportedStatusText(const QString& file);

} // namespace tessivar
