// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/layout/DialogTemplate.h"

#include <cstdlib>

namespace tessivar {

const TControlTemplate& TDialogTemplate::Control(int id) const {
    for (const TControlTemplate& control : Controls) {
        if (control.Id == id) {
            return control;
        }
    }
    std::abort(); // a dialog asked for a control its template lacks: a build fault
}

} // namespace tessivar
