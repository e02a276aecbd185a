// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

namespace tessivar {

// An absolute path from the environment; anything else counts as not set.
std::filesystem::path AbsoluteFromEnvironment(const char* name);

// $HOME, else the user's home in the password database; empty when neither.
std::filesystem::path HomeFolder();

} // namespace tessivar
