// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

namespace tessivar {

// The font for Chinese characters, in the forms the reader writes them: the
// first Chinese, Japanese or Korean of `uiLanguages` (as
// QLocale::uiLanguages() gives the desktop's) decides, Traditional Chinese for
// Taiwan, Hong Kong and Macau; Simplified Chinese where the desktop names
// none of them, as most names in these characters are Chinese.
QString HanFontFamily(const QStringList& uiLanguages);

// The application's font, on screen and on paper, takes that font for the
// Chinese characters its own font lacks. Without it, fontconfig would give
// them their Japanese forms wherever the desktop's locale is not Chinese
// (LANGUAGE=zh_CN with LANG=C.UTF-8 among them).
void UseHanFontOfReader();

} // namespace tessivar
