// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/common/Phrase.h"

#include <QLocale>
#include <QString>
#include <string>

namespace tessivar {

// The reader's words for a text of the core.
QString Translated(TSourceText source);
// A phrase with its placeholders filled, each value in the reader's words;
// numbers and dates as the reader's language writes them, lines one a line.
QString Translated(const TPhrase& phrase);

// The same for a terminal: the words in UTF-8, a literal value as its bytes,
// so that a path that is not UTF-8 is said as it is.
std::string TranslatedBytes(const TPhrase& phrase);

// The language of the translation in use (English without one), for what the
// reader's language writes its own way.
QLocale ReaderLocale();
// Whether the reader reads the program's own English, which shows every text
// as it always has: a list text as stored, a date as the original wrote it.
bool ReadsSourceLanguage();

} // namespace tessivar
