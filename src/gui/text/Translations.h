// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace tessivar {

// The translation (its file's language, as "zh_TW") that speaks the first of
// `uiLanguages` (as QLocale::uiLanguages() gives the desktop's) which the
// program has in `folder`; none where English or C comes first, or where none
// is there: then the program speaks its own English.
QString ReaderLanguage(const QStringList& uiLanguages, const QString& folder);

// The folder of the program's translations, beside the running program.
QString TranslationsFolder();

// Loads the program's words and Qt's own (qtbase) in the desktop's language,
// for the application object there is and for every one made later; the
// command line, before any, gets them through Translated(). Returns the
// language, or nothing for English.
QString UseReaderLanguage();

// Loads one translation file for what follows, as UseReaderLanguage does;
// false when it cannot be read.
bool UseTranslationFile(const QString& path);

// Back to the program's own English (tests switch languages).
void DropTranslations();

// The loaded words for a text, also before an application object exists;
// the text itself where no translation has it.
QString TranslatedText(const char* context, const char* text);

// Whether a translation speaks, so that the layouts make room for its words.
bool TranslationInUse();

} // namespace tessivar
