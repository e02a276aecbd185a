// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Failure.h"
#include "core/profile/HomesFile.h"
#include "core/profile/ProfileRecord.h"
#include "core/report/HomeReading.h"
#include "gui/app/CommandLineExport.h"

#include <QImage>
#include <filesystem>
#include <span>
#include <vector>

namespace tessivar {

// The home an export reads, its plan read (a null image without one).
struct THomeToExport {
    THome Home;
    QImage Plan;
};

// A stored home found by name beside `profileFile`, or the one the command
// line gives by its bearing; else why not, its Subject the homes file where
// that could not be read, else what the request named (the home, the plan).
TResult<THomeToExport> HomeToExport(const std::filesystem::path& profileFile,
                                    const THomeRequest& request);

// The readings of the home: one for the household, else one for each person
// (the house alone when there is nobody).
std::vector<THomeReading> HomeReadingsOf(const THome& home, std::span<const TProfileRecord> people,
                                         bool household, bool fromStartOfSpring);

} // namespace tessivar
