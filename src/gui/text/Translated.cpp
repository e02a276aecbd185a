// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/text/Translated.h"

#include "gui/text/Translations.h"

#include <cstddef>

namespace tessivar {

QString Translated(TSourceText source) {
    return TranslatedText(source.Context, source.Text);
}

QString Translated(const TPhrase& phrase) {
    if (phrase.IsLiteral) {
        return QString::fromStdString(phrase.Literal);
    }
    // One pass over the sentence, so that a value holding "%2" (a name may) stays as it is.
    const QString sentence = Translated(phrase.Source);
    QString text;
    for (qsizetype at = 0; at < sentence.size(); ++at) {
        const qsizetype number = at + 1 < sentence.size() ? sentence[at + 1].digitValue() : -1;
        if (sentence[at] == u'%' && number >= 1 &&
            number <= static_cast<qsizetype>(phrase.Values.size())) {
            text += Translated(phrase.Values[static_cast<std::size_t>(number - 1)]);
            ++at;
        } else {
            text += sentence[at];
        }
    }
    return text;
}

} // namespace tessivar
