// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes window-facts.sh for the scripts that drive the program on a real
// display (tests/e2e, tests/a11y, scripts/screenshot.sh): the main window's
// title and client size, and the centres of the controls they click, taken
// from the tables the program lays its windows out from.
#include "app/CommandTable.h"
#include "app/MainWindowControls.h"
#include "app/WindowFacts.h"
#include "entry/ProfileDialog.h"
#include "resources/DialogTemplates.h"

#include <cstdio>
#include <fstream>
#include <string>

using namespace tessivar;

namespace {

std::string Centre(int x, int y, int width, int height) {
    return std::to_string(x + width / 2) + ' ' + std::to_string(y + height / 2);
}

std::string Box(int x, int y, int width, int height) {
    return std::to_string(x) + ' ' + std::to_string(y) + ' ' + std::to_string(width) + ' ' +
           std::to_string(height);
}

// Each child of the main window as `describe` gives its place.
template <class TDescribe>
std::string MainWindowPlaces(TDescribe describe) {
    std::string entries;
    const auto add = [&entries](const char* name, const std::string& place) {
        entries += " [" + std::string(name) + "]=\"" + place + '"';
    };
    for (const TCommand& command : MainWindowCommands()) {
        if (const auto& place = command.Button) {
            add(place->Name, describe(place->X, place->Y, place->Width, place->Height));
        }
    }
    for (const TChildControl& child : MainWindowChildren) {
        if (child.Kind != TChildKind::CommandButton) {
            add(child.Name, describe(child.X, child.Y, child.Width, child.Height));
        }
    }
    return entries;
}

// Centres from the dialog's client origin, in pixels.
std::string ProfileDialogCentres() {
    std::string entries;
    for (const TControlTemplate& control : CreateProfileDialogTemplate.Controls) {
        if (const char* name = ProfileControlName(control.Id)) {
            entries +=
                " [" + std::string(name) + "]=\"" +
                Centre(control.X * PixelsPerDialogUnit, control.Y * PixelsPerDialogUnit,
                       control.Width * PixelsPerDialogUnit, control.Height * PixelsPerDialogUnit) +
                '"';
        }
    }
    return entries;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1]);
    out << "# Written by the build (tools/WindowFactsTool.cpp) from the program's own\n"
           "# layout tables; scripts source it from the build directory.\n"
           "# shellcheck shell=bash disable=SC2034\n"
        << "TESSIVAR_WINDOW_TITLE=\"" << ProgramName << "\"\n"
        << "TESSIVAR_CLIENT_WIDTH=" << ClientWidth << '\n'
        << "TESSIVAR_CLIENT_HEIGHT=" << ClientHeight << '\n'
        << "# Centres of the main window's children in its client area.\n"
        << "declare -A TESSIVAR_MAIN_AT=(" << MainWindowPlaces(Centre) << " )\n"
        << "# Their places: x, y, width and height.\n"
        << "declare -A TESSIVAR_MAIN_BOX=(" << MainWindowPlaces(Box) << " )\n"
        << "# The profile dialog's client origin from the main client origin, and the\n"
        << "# centres of its controls from that origin.\n"
        << "TESSIVAR_PROFILE_OFFSET_X=" << CreateProfileDialogTemplate.X * PixelsPerDialogUnit
        << '\n'
        << "TESSIVAR_PROFILE_OFFSET_Y=" << CreateProfileDialogTemplate.Y * PixelsPerDialogUnit
        << '\n'
        << "declare -A TESSIVAR_PROFILE_AT=(" << ProfileDialogCentres() << " )\n";
    out.close();
    return out ? 0 : 1;
}
