// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/files/FileStamp.h"
#include "core/files/SystemCalls.h"
#include "core/profile/ProfileFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {

// Beside TESSIVAR.DB: the homes, and a folder with a copy of each home's plan,
// so that a folder moved or copied keeps both.
inline constexpr const char* HomesFileName = "TESSIVAR.HOMES";
inline constexpr const char* PlansFolderName = "TESSIVAR.PLANS";
// The first two members of the file's JSON object.
inline constexpr std::string_view HomesFormatMarker = "tessivar-homes";
inline constexpr int HomesFormatVersion = 1;
// As long as a profile's name may be, in UTF-8 bytes.
inline constexpr std::size_t HomeNameLimit = 79;
inline constexpr std::size_t HomesFileLimit = 4 * 1024 * 1024;
inline constexpr std::size_t PlanFileLimit = 64 * 1024 * 1024;

// How the plan lies under the chart. Angles are degrees clockwise from the
// plan's top; the centre is a fraction of the plan's width and height.
struct TPlanPlacement {
    // Where the main door looks out, on the plan.
    double DoorDegrees = 0;
    // The reader's own correction, added to the turn the door and the bearing give.
    double TurnDegrees = 0;
    // Unset: the middle of what is drawn on the plan.
    std::optional<std::pair<double, double>> Centre;

    bool operator==(const TPlanPlacement&) const = default;
};

struct THome {
    std::string Name; // UTF-8
    int FacingTenths = 0;
    // The copy's name in TESSIVAR.PLANS; empty for a home without a plan.
    std::string Plan;
    TPlanPlacement Placement;

    bool operator==(const THome&) const = default;
};

std::filesystem::path HomesFileBeside(const std::filesystem::path& profileFile);
std::filesystem::path PlansFolderBeside(const std::filesystem::path& profileFile);

std::string EncodeHomes(std::span<const THome> homes);
// The homes, or nothing for a text that is not this format's (damaged,
// another program's, a later version's).
std::optional<std::vector<THome>> DecodeHomes(std::string_view text);

// A file name the plans folder may hold: no folder, no "." or "..".
bool IsPlainFileName(std::string_view name);

struct THomesLoad {
    enum class TOutcome { Loaded, Missing, Damaged, Unreadable };
    TOutcome Outcome = TOutcome::Missing;
    std::vector<THome> Homes;
    TFileError Error; // for Unreadable
    TFileStamp Stamp; // of the file read
};

THomesLoad LoadHomesFile(const std::filesystem::path& file);

// Writes the homes through the atomic replace, keeping the old file as a
// backup when `backUpFirst`, or when another program changed it since
// `lastKnown`.
TSaveResult SaveHomesFile(std::span<const THome> homes, const std::filesystem::path& file,
                          bool backUpFirst, const std::optional<TFileStamp>& lastKnown,
                          TSystemCalls& calls = SystemCalls());

// Copies a plan into the plans folder, making the folder, under a free name
// made from the source's; the name given back is the copy's.
struct TPlanCopy {
    TFileStatus Status;
    std::string Name;
};
TPlanCopy CopyPlanInto(const std::filesystem::path& source, const std::filesystem::path& folder,
                       TSystemCalls& calls = SystemCalls());

} // namespace tessivar
