// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/text/HouseholdText.h"

#include "gui/text/Cp1252.h"
#include "gui/text/Translated.h"

#include <algorithm>
#include <vector>

namespace tessivar {

QStringList HouseholdLineTexts(const THouseholdReading& reading, bool onPaper) {
    // The labels are the records' bytes; a phrase's literal is UTF-8.
    std::vector<TPhrase> labels;
    for (const THouseholdMember& member : reading.Members) {
        labels.push_back(TPhrase::Verbatim(DecodeCp1252(member.Label).toStdString()));
    }
    QStringList lines;
    for (const std::string& line : onPaper ? reading.PaperLines : reading.Lines) {
        lines << DecodeCp1252Lines(line);
    }
    qsizetype at = std::min<qsizetype>(static_cast<qsizetype>(reading.AnswerAt), lines.size());
    for (const TPhrase& line : HouseholdAnswerLines(reading.Answer, labels)) {
        lines.insert(at++, Translated(line));
    }
    return lines;
}

} // namespace tessivar
