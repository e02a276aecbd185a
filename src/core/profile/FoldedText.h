// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tessivar {

// Windows-1252 text as one types it without caring for case or accents: a
// letter becomes its small unaccented form (É and é become e, Ø o), and a
// letter that stands for two becomes both (ß ss, Æ ae, Œ oe, Þ th). Every
// other byte stays as it is.
std::string FoldedText(std::string_view text);

// The same text with its capitals small, accents kept (É becomes é).
std::string SmallLettersText(std::string_view text);

} // namespace tessivar
