// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/text/ScriptFonts.h"

#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QLocale>

namespace tessivar {

QString HanFontFamily(const QStringList& uiLanguages) {
    struct TFormsOf {
        QLocale::Language Language;
        bool Traditional;
        const char* Family;
    };
    static constexpr TFormsOf Forms[] = {
        {QLocale::Chinese, true, "Noto Sans CJK TC"},
        {QLocale::Chinese, false, "Noto Sans CJK SC"},
        {QLocale::Japanese, false, "Noto Sans CJK JP"},
        {QLocale::Korean, false, "Noto Sans CJK KR"},
    };
    for (const QString& language : uiLanguages) {
        const QLocale locale(language);
        const bool traditional = locale.script() == QLocale::TraditionalHanScript;
        for (const TFormsOf& forms : Forms) {
            if (forms.Language == locale.language() &&
                (forms.Traditional == traditional || forms.Language != QLocale::Chinese)) {
                return QString::fromLatin1(forms.Family);
            }
        }
    }
    return QStringLiteral("Noto Sans CJK SC");
}

void UseHanFontOfReader() {
    QFont font = QGuiApplication::font();
    // The family the font stands for, not its alias ("Sans Serif"), which a
    // list would pass over for the first family it names outright.
    font.setFamilies({QFontInfo(font).family(), HanFontFamily(QLocale::system().uiLanguages())});
    QGuiApplication::setFont(font);
}

} // namespace tessivar
