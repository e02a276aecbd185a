// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// Qt looks for a sandbox's marker in the runtime folder at every start and,
// where XDG_RUNTIME_DIR is unset (cron, a root shell), says so on standard
// error. An export uses no runtime folder, so while this lives that one note
// is dropped; every other message goes on as before.
class TRuntimeFolderNoteFilter {
public:
    TRuntimeFolderNoteFilter();
    ~TRuntimeFolderNoteFilter();
    TRuntimeFolderNoteFilter(const TRuntimeFolderNoteFilter&) = delete;
    TRuntimeFolderNoteFilter& operator=(const TRuntimeFolderNoteFilter&) = delete;
};

} // namespace tessivar
