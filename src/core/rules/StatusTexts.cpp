// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/rules/StatusTexts.h"

#include <array>
#include <span>
#include <string_view>

namespace tessivar {
namespace {

// The original program's texts, word for word ("view a report(s)" included),
// in the pieces it composed them from; the main window tests hold them to the
// letter (tests/ui/ExpectedStatusTexts.h).

constexpr std::array<std::string_view, 2> NoProfilePieces = {
    "No Profile was Created! Please click on \"Create Profile\" on the top-right ",
    "of the above list box to create a new one.",
};

constexpr std::array<std::string_view, 3> SelectProfilePieces = {
    "Please click on one of the above to select a user profile. ",
    "You can only edit a profile, delete a profile, or view a report(s) ",
    "after you have selected a user profile.",
};

constexpr std::array<std::string_view, 3> ReportPieces = {
    "Please click on the report buttons below to view report, ",
    "or click on the \"Edit Profile\" or \"Delete Profile\" ",
    "at the top-right to modify or delete an existing record.",
};

struct TStatusPieces {
    TStatus Status;
    std::span<const std::string_view> Pieces;
};

constexpr std::array StatusPieces = {
    TStatusPieces{TStatus::NoProfile, NoProfilePieces},
    TStatusPieces{TStatus::SelectProfile, SelectProfilePieces},
    TStatusPieces{TStatus::Report, ReportPieces},
};

} // namespace

std::string ComposeStatusText(TStatus status) {
    std::string text;
    for (const TStatusPieces& entry : StatusPieces) {
        if (entry.Status == status) {
            text.assign(entry.Pieces.front());
            for (const std::string_view piece : entry.Pieces.subspan(1)) {
                text.append(piece);
            }
        }
    }
    return text;
}

} // namespace tessivar
