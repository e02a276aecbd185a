// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Failure.h"

#include <QImage>
#include <QRect>
#include <filesystem>

namespace tessivar {

// A floor plan as the chart is drawn over it: a PNG or JPEG picture, or the
// first page of a PDF; else why it could not be read, in a sentence that
// names the file.
TResult<QImage> LoadPlanImage(const std::filesystem::path& file);

// The bounding box of what is drawn: every pixel that differs from the
// background, the colour of the plan's corners; the whole picture when
// nothing differs.
QRect DrawnArea(const QImage& image);

} // namespace tessivar
