// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/TessivarApp.h"

int main(int argc, char** argv) {
    tessivar::TTessivarApp app(argc, argv);
    app.CreateMainWindow();
    return app.exec();
}
