// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/text/Translated.h"

#include "gui/text/Cp1252.h"
#include "gui/text/Translations.h"

#include <cstddef>

namespace tessivar {
namespace {

//: The code of this translation's language (de, es, zh_CN, zh_TW): its dates and numbers follow it.
constexpr TSourceText LanguageCode = TESSIVAR_TEXT("Language", "en");

//: How a birth date is written: d the day, M the month's number, MMM and MMMM its name, short and
//: long, yyyy the year; text in single quotes stays as it is (e.g. d. MMMM yyyy, or yyyy年M月d日).
constexpr TSourceText DateFormat = TESSIVAR_TEXT("Date", "d MMM yyyy");

struct TReader {
    QLocale Locale;
    bool Source;
};

QString InWords(const TPhrase& phrase, const TReader& reader);

// One pass over the sentence, so that a value holding "%2" (a name may) stays as it is.
QString FilledSentence(const TPhrase& phrase, const TReader& reader) {
    const QString sentence = Translated(phrase.Source);
    QString text;
    for (qsizetype at = 0; at < sentence.size(); ++at) {
        const qsizetype number = at + 1 < sentence.size() ? sentence[at + 1].digitValue() : -1;
        if (sentence[at] == u'%' && number >= 1 &&
            number <= static_cast<qsizetype>(phrase.Values.size())) {
            text += InWords(phrase.Values[static_cast<std::size_t>(number - 1)], reader);
            ++at;
        } else {
            text += sentence[at];
        }
    }
    return text;
}

// The field's number, or -1 for what is none (a field of a file from before
// the entry rules may hold anything).
int FieldValue(const QString& field) {
    bool isNumber = false;
    const int value = field.toInt(&isNumber);
    return isNumber && value >= 0 ? value : -1;
}

// The reader's date format filled by hand rather than through QDate, so that
// a 31 February that an old file holds is written too.
QString FormattedDate(const TPhrase& date, const TReader& reader) {
    const QString day = DecodeText(date.Values.at(0).Literal);
    const QString month = DecodeText(date.Values.at(1).Literal);
    const QString year = DecodeText(date.Values.at(2).Literal);
    const int dayValue = FieldValue(day);
    const int monthValue = FieldValue(month);
    const bool namedMonth = monthValue >= 1 && monthValue <= 12;
    const QString format = Translated(DateFormat);
    QString text;
    for (qsizetype at = 0; at < format.size();) {
        const QChar c = format[at];
        qsizetype run = 1;
        while (at + run < format.size() && format[at + run] == c) {
            ++run;
        }
        if (c == u'\'') {
            const qsizetype close = format.indexOf(u'\'', at + 1);
            const qsizetype end = close < 0 ? format.size() : close;
            text += format.mid(at + 1, end - at - 1);
            at = end + 1;
            continue;
        }
        if (c == u'd') {
            text += dayValue < 0 ? day : QString::number(dayValue).rightJustified(run, u'0');
        } else if (c == u'M' && run >= 3) {
            text += namedMonth ? reader.Locale.monthName(monthValue, run == 3 ? QLocale::ShortFormat
                                                                              : QLocale::LongFormat)
                               : month;
        } else if (c == u'M') {
            text += monthValue < 0 ? month : QString::number(monthValue).rightJustified(run, u'0');
        } else if (c == u'y') {
            text += year;
        } else {
            text += QString(run, c);
        }
        at += run;
    }
    return text;
}

// Cut where the source language's bytes would end: one a character, two a
// line break (CR LF), of which the CR alone may still fit.
QString Bounded(QString text, std::size_t limit) {
    if (limit == 0) {
        return text;
    }
    std::size_t bytes = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const std::size_t size = text[at] == u'\n' ? 2 : 1;
        if (bytes + size > limit) {
            text.truncate(at);
            if (bytes < limit) {
                text += u'\r';
            }
            break;
        }
        bytes += size;
    }
    return text;
}

QString InWords(const TPhrase& phrase, const TReader& reader) {
    using enum TPhrase::TKind;
    if (reader.Source && phrase.Stored) {
        return Bounded(DecodeText(*phrase.Stored), phrase.Limit);
    }
    QString text;
    switch (phrase.Kind) {
    case Sentence:
        text = FilledSentence(phrase, reader);
        break;
    case Literal:
        text = QString::fromStdString(phrase.Literal);
        break;
    case Field:
        text = DecodeText(phrase.Literal);
        break;
    case Number:
        text = reader.Locale.toString(static_cast<qlonglong>(phrase.Number));
        break;
    case Date:
        text = FormattedDate(phrase, reader);
        break;
    case Lines:
        for (std::size_t line = 0; line < phrase.Values.size(); ++line) {
            text += (line > 0 ? QStringLiteral("\n") : QString()) +
                    InWords(phrase.Values[line], reader);
        }
        break;
    }
    return Bounded(std::move(text), phrase.Limit);
}

} // namespace

QString Translated(TSourceText source) {
    return TranslatedText(source.Context, source.Text);
}

QString Translated(const TPhrase& phrase) {
    QLocale locale = ReaderLocale();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return InWords(phrase, TReader{locale, ReadsSourceLanguage()});
}

std::string TranslatedBytes(const TPhrase& phrase) {
    if (phrase.Kind == TPhrase::TKind::Literal) {
        return phrase.Literal;
    }
    if (phrase.Kind != TPhrase::TKind::Sentence) {
        return Translated(phrase).toStdString();
    }
    const std::string sentence = Translated(phrase.Source).toStdString();
    std::string said;
    for (std::size_t at = 0; at < sentence.size(); ++at) {
        const std::size_t number =
            at + 1 < sentence.size() && sentence[at + 1] >= '1' && sentence[at + 1] <= '9'
                ? static_cast<std::size_t>(sentence[at + 1] - '0')
                : 0;
        if (sentence[at] == '%' && number >= 1 && number <= phrase.Values.size()) {
            said += TranslatedBytes(phrase.Values[number - 1]);
            ++at;
        } else {
            said += sentence[at];
        }
    }
    return said;
}

QLocale ReaderLocale() {
    return QLocale(Translated(LanguageCode));
}

bool ReadsSourceLanguage() {
    return Translated(LanguageCode) == QLatin1String(LanguageCode.Text);
}

} // namespace tessivar
