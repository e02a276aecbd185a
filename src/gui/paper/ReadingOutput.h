// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/FileError.h"
#include "core/report/HomeReading.h"
#include "core/report/Household.h"
#include "core/report/Reading.h"
#include "gui/paper/PlanChart.h"

#include <QString>
#include <span>

class QWidget;

namespace tessivar {

// Qt's print preview of the readings, with the print dialog behind its Print
// button. The full path of the PDF file a print to a file wrote; empty for a
// printer, a cancel or a failure (told in a box).
QString PrintReadings(QWidget& parent, std::span<const TReading> readings);

// The same for a household's reading.
QString PrintHousehold(QWidget& parent, const THouseholdReading& household);
QString SaveHouseholdAsPdf(QWidget& parent, const THouseholdReading& household);

// The same for a home's reading over its plan.
QString PrintHome(QWidget& parent, const THomeReading& home, const TPlanScene& scene);
QString SaveHomeAsPdf(QWidget& parent, const THomeReading& home, const TPlanScene& scene);

// Asks for a file name, suggesting the profile's name and the reading's title
// in the folder the last PDF went to (the documents folder before the first),
// and writes the reading there as a PDF. The full path written; empty when
// cancelled or failed (told in a box).
QString SaveReadingAsPdf(QWidget& parent, const TReading& reading);

// The file dialog both PDF commands ask with, starting in that folder, which
// it keeps in the settings; empty when cancelled.
QString AskPdfFileName(QWidget& parent, const QString& suggestedName);

// Tells the user, in a box with the command's title, why a PDF could not be
// written, in the words of the save's failures.
void ShowPdfFailure(QWidget& parent, const QString& title, const TFileError& error);

} // namespace tessivar
