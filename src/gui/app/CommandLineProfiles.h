// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/ProfileCollection.h"

#include <QStringList>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace tessivar {

// The profiles of `dataFile`, only read; nullptr after saying on standard
// error why it cannot be read. Of a damaged file, what could be read, and it
// says so.
std::unique_ptr<TProfileCollection> ReadForCommandLine(const std::filesystem::path& dataFile);

// The collection's indices of the profiles that --profile names, in list
// order (every profile for none); nullopt after saying on standard error
// which text names no single profile, with the closest names or the profiles
// that share it.
std::optional<std::vector<std::int16_t>> ChosenProfiles(const TProfileCollection& profiles,
                                                        const QStringList& texts);

// --list: every profile's list text on standard output, one a line, in list
// order; the exit status.
int RunList(const std::filesystem::path& folder);

} // namespace tessivar
