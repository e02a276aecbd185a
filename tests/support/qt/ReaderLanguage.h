// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/text/Translations.h"

#include <QDir>
#include <QString>

namespace tessivar::testing {

// The reader's language while it lives: the built translation of that name,
// or the program's English for none; English again after it.
class TReaderLanguage {
public:
    explicit TReaderLanguage(const QString& language = QString()) {
        DropTranslations();
        if (!language.isEmpty()) {
            Loaded =
                UseTranslationFile(QDir(TranslationsFolder())
                                       .filePath(QStringLiteral("tessivar_%1.qm").arg(language)));
        }
    }
    ~TReaderLanguage() { DropTranslations(); }
    TReaderLanguage(const TReaderLanguage&) = delete;
    TReaderLanguage& operator=(const TReaderLanguage&) = delete;

    bool Loaded = false;
};

} // namespace tessivar::testing
