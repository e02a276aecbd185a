// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/instance/RuntimeFolder.h"

#include <functional>

namespace tessivar {

// Qt looks for a sandbox's marker in the runtime folder at every start. Where
// XDG_RUNTIME_DIR is unset it warns and falls back to a folder of its own in
// the temporary folder, which another user of the same name may hold; so it is
// handed `ours` instead, found only then. A set XDG_RUNTIME_DIR is Qt's to judge.
void HandQtARuntimeFolder(const std::function<TRuntimeFolder()>& ours);

// An export's, which takes no lock: this user's private folder in the
// temporary folder ($TMPDIR, else /tmp).
TRuntimeFolder ExportRuntimeFolder();

} // namespace tessivar
