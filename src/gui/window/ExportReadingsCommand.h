// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>

class QWidget;

namespace tessivar {

class TProfileCollection;

// Export Readings as PDF: asks whether every profile or only the selected one
// (when a row is selected), then for the file, and writes both readings of
// each with a progress dialog that can be cancelled; a cancelled export
// leaves no file. The house readings count years as `fromStartOfSpring` says.
void ExportReadingsAsPdf(QWidget& parent, const TProfileCollection& profiles,
                         std::optional<std::int16_t> selectedRow, bool fromStartOfSpring);

} // namespace tessivar
