// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/arithmetic/DirectionChart.h"
#include "core/common/Phrase.h"

#include <cstddef>
#include <cstdint>

namespace tessivar {

// The words of the compass for a text that is translated: a chart cell's
// direction ("North West"), a sector's name ("Prosperity"), a trigram ("Kan"),
// a group ("East"). Empty where the English is empty.
TSourceText DirectionWord(std::size_t cell);
TSourceText SectorWord(TSectorKind kind);
TSourceText TrigramWord(std::int16_t kua);
// "good" or "bad"; empty for a kind of neither.
TSourceText SectorRatingWord(TSectorKind kind);

} // namespace tessivar
