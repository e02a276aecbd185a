// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/FileError.h"

#include <string>

namespace tessivar {

// A refusal of the file layer in words, e.g. "Cannot lock /home/ann/TESSIVAR.DB:
// Permission denied". For now only the lock's refusals come here.
std::string FileErrorWords(const TFileError& error);

} // namespace tessivar
