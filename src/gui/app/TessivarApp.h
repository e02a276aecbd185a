// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/instance/LockDoubt.h"

#include <QApplication>
#include <filesystem>
#include <memory>
#include <optional>

namespace tessivar {

class TMainWindow;

// The application object: starts the windowing system, creates and shows the
// main window; exec() runs until the main window is closed.
class TTessivarApp : public QApplication {
    Q_OBJECT
public:
    TTessivarApp(int& argc, char** argv);
    ~TTessivarApp() override;

    // Shows the profiles of `folder`; by default those of the current directory.
    void CreateMainWindow(const std::filesystem::path& folder = {},
                          std::optional<bool> fromStartOfSpring = std::nullopt,
                          const TLockDoubt& notLocked = {});

    // What a signal that ends the program needs done first (see EndOnSignals).
    QString SaveBeforeEnding();

private:
    std::unique_ptr<TMainWindow> MainWindow;
};

} // namespace tessivar
