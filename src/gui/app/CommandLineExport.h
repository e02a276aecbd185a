// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/arithmetic/PlanTurn.h"
#include "core/common/Failure.h"

#include <QStringList>
#include <filesystem>
#include <optional>
#include <string>

namespace tessivar {

// --home NAME, or --facing DEGREES with an optional --plan FILE and
// --plan-door SIDE: the reading of a home instead of the profiles' readings.
struct THomeRequest {
    // UTF-8; empty for a home given by its bearing.
    std::string Name{};
    int FacingTenths = 0;
    std::filesystem::path Plan{};
    TPlanSide PlanDoor = TPlanSide::Bottom;
};

// --export-pdf FILE, with the list texts of --profile (none: every profile);
// with --household, one reading of those profiles together.
struct TExportRequest {
    std::filesystem::path File{};
    QStringList Profiles{};
    bool Household = false;
    std::optional<THomeRequest> Home{};
};

// The refusal of a household of too few or too many --profile texts, or of
// profiles they name.
TFailure HouseholdSizeRefused();

// Writes the readings of the chosen profiles of the folder's TESSIVAR.DB to
// the request's file, without a display, a lock or a write to TESSIVAR.DB;
// returns the exit status, having said on standard error what went wrong.
// The house readings count years as `fromStartOfSpring` says, else as the
// saved setting does.
int RunExport(int& argc, char** argv, const std::filesystem::path& folder,
              const TExportRequest& request, std::optional<bool> fromStartOfSpring);

} // namespace tessivar
