// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes window-facts.sh for the scripts that drive the program on a real
// display (tests/e2e, tests/a11y, scripts/screenshot.sh): the main window's
// title and client size, and the centres of the controls they click, taken
// from the tables the main window is laid out from and from the dialogs as
// they lay themselves out.
#include "core/ProgramFacts.h"
#include "core/layout/DialogTemplates.h"
#include "core/profile/ProfileRecord.h"
#include "core/report/Reading.h"
#include "gui/WindowFacts.h"
#include "gui/dialogs/HouseReportDialog.h"
#include "gui/dialogs/NumerologyDialog.h"
#include "gui/dialogs/ProfileDialog.h"
#include "gui/window/CommandTable.h"
#include "gui/window/MainWindowControls.h"
#include "tests/support/core/RecordBuilder.h"

#include <QApplication>
#include <QDialog>
#include <QRect>
#include <QWidget>
#include <cstdio>
#include <fstream>
#include <string>

using namespace tessivar;

namespace {

std::string Centre(const QRect& place) {
    return std::to_string(place.x() + place.width() / 2) + ' ' +
           std::to_string(place.y() + place.height() / 2);
}

std::string Box(const QRect& place) {
    return std::to_string(place.x()) + ' ' + std::to_string(place.y()) + ' ' +
           std::to_string(place.width()) + ' ' + std::to_string(place.height());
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
            add(place->Name, describe(place->Place));
        }
    }
    for (const TChildControl& child : MainWindowChildren) {
        add(child.Name, describe(child.Place));
    }
    return entries;
}

// The centre of every named control of a dialog, from its client origin, as
// the dialog lays itself out; a control a screen reader describes by its
// compass direction is named by that too ("NorthWest", "Centre").
std::string DialogCentres(const QDialog& dialog) {
    std::string entries;
    const auto add = [&entries](const QString& name, const QRect& place) {
        entries += " [" + name.toStdString() + "]=\"" + Centre(place) + '"';
    };
    for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->objectName().isEmpty()) {
            continue;
        }
        add(control->objectName(), control->geometry());
        const QString direction = control->accessibleDescription().section(QLatin1Char(':'), 0, 0);
        if (control->objectName().startsWith(QLatin1String("SectorButton")) &&
            !direction.isEmpty()) {
            add(QString(direction).remove(QLatin1Char(' ')), control->geometry());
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QWidget owner;
    owner.setGeometry(0, 0, ClientWidth, ClientHeight);
    const TProfileRecord record = MakeRecord("Zevo Dodo", 1, "5", "3", "1960");
    const TProfileDialog profile(owner, record);
    const THouseReportDialog house(owner, owner, ComposeHouseReading(record));
    const TNumerologyDialog numerology(owner, owner, ComposeNumerologyReading(record));

    std::ofstream out(argv[1]);
    out << "# Written by the build (tools/WindowFactsTool.cpp) from the program's own\n"
           "# layout; scripts source it from the build directory.\n"
           "# shellcheck shell=bash disable=SC2034\n"
        << "TESSIVAR_WINDOW_TITLE=\"" << ProgramName << "\"\n"
        << "TESSIVAR_CLIENT_WIDTH=" << ClientWidth << '\n'
        << "TESSIVAR_CLIENT_HEIGHT=" << ClientHeight << '\n'
        << "# Centres of the main window's children in its client area.\n"
        << "declare -A TESSIVAR_MAIN_AT=(" << MainWindowPlaces(Centre) << " )\n"
        << "# Their places: x, y, width and height.\n"
        << "declare -A TESSIVAR_MAIN_BOX=(" << MainWindowPlaces(Box) << " )\n"
        << "# The profile dialog's client origin from the main client origin, and the\n"
        << "# centres of the dialogs' controls from their client origins.\n"
        << "TESSIVAR_PROFILE_OFFSET_X=" << CreateProfileDialogTemplate.X * PixelsPerDialogUnit
        << '\n'
        << "TESSIVAR_PROFILE_OFFSET_Y=" << CreateProfileDialogTemplate.Y * PixelsPerDialogUnit
        << '\n'
        << "declare -A TESSIVAR_PROFILE_AT=(" << DialogCentres(profile) << " )\n"
        << "declare -A TESSIVAR_HOUSE_AT=(" << DialogCentres(house) << " )\n"
        << "declare -A TESSIVAR_NUMEROLOGY_AT=(" << DialogCentres(numerology) << " )\n";
    out.close();
    return out ? 0 : 1;
}
