// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tessivar {

// Held while the application object connects to the display. Qt ends a
// program whose display it cannot reach (an X server that is down or refuses
// the user) with an abort and a page of advice; under the guard it ends with
// one line on standard error and exit status 1 instead. Qt's own notes about
// its platform plugins are held back until Release(), once connected.
class TDisplayFailureGuard {
public:
    TDisplayFailureGuard();
    ~TDisplayFailureGuard() { Release(); }
    TDisplayFailureGuard(const TDisplayFailureGuard&) = delete;
    TDisplayFailureGuard& operator=(const TDisplayFailureGuard&) = delete;

    void Release();
};

} // namespace tessivar
