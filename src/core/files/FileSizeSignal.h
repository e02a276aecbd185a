// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// For the whole process: a write past the file-size limit (ulimit -f) then
// fails with EFBIG, and the save says so, instead of SIGXFSZ ending the
// program with the change lost.
void IgnoreFileSizeSignal();

} // namespace tessivar
