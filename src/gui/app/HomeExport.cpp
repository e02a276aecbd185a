// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/HomeExport.h"

#include "core/profile/HomesDocument.h"
#include "gui/app/CommandLine.h"
#include "gui/paper/PlanImage.h"
#include "gui/text/FileErrorText.h"

namespace tessivar {

// Settles which home an export is about and composes its readings. HomeToExport builds the home
// from the request's bearing or looks it up by name in the homes file, then loads whichever plan
// applies; the first failure is returned in place of a home. HomeReadingsOf takes a home and the
// people, and decides how the people are divided among readings.
TResult<THomeToExport> HomeToExport(const std::filesystem::path& profileFile,
                                    const THomeRequest& request) {
    THomeToExport chosen;
    std::filesystem::path plan = request.Plan;
    // An empty name is the sign of a home given by its bearing; the homes file is then not opened.
    if (request.Name.empty()) {
        chosen.Home.FacingTenths = request.FacingTenths;
        chosen.Home.Placement.DoorDegrees = DoorDegreesOfSide(request.PlanDoor);
    } else {
        THomesDocument homes(profileFile);
        const THomesLoad loaded = homes.Load();
        const std::string file = Quoted(homes.File());
        if (loaded.Outcome == THomesLoad::TOutcome::Damaged) {
            //: %1 is the homes file in quotes
            return TFailure{.What = CommandLineSentence(
                                QT_TRANSLATE_NOOP("CommandLine", "%1 is damaged, or not a homes "
                                                                 "file; it is left as it is"),
                                {file}),
                            .Subject = homes.File(),
                            .Code = {}};
        }
        if (loaded.Outcome == THomesLoad::TOutcome::Unreadable) {
            //: %1 is a file in quotes, %2 the system's reason
            return TFailure{
                .What = CommandLineSentence(QT_TRANSLATE_NOOP("CommandLine", "cannot read %1: %2"),
                                            {file, FileErrorText(loaded.Error).toStdString()}),
                .Subject = homes.File(),
                .Code = loaded.Error.Code};
        }
        // Outcomes other than the two refused above also come here, so a name that is not found
        // ends in the message below.
        const std::optional<std::size_t> found = homes.Find(request.Name);
        if (!found) {
            //: %1 is the name given to --home, %2 the homes file in quotes
            return TFailure{
                .What = CommandLineSentence(QT_TRANSLATE_NOOP("CommandLine", "no home '%1' in %2"),
                                            {request.Name, file}),
                .Subject = request.Name,
                .Code = {}};
        }
        // Copied out, because the homes document ends with this block.
        chosen.Home = homes.Homes()[*found];
        // A plan stored with the home replaces the request's; without one, the request's plan
        // stays.
        if (!chosen.Home.Plan.empty()) {
            plan = homes.PlanPath(chosen.Home);
        }
    }
    if (!plan.empty()) {
        // A plan that cannot be loaded fails the whole request, rather than giving a home without
        // its picture.
        TResult<QImage> read = LoadPlanImage(plan);
        if (!read) {
            return read.Failure();
        }
        chosen.Plan = *std::move(read);
    }
    return chosen;
}

std::vector<THomeReading> HomeReadingsOf(const THome& home, std::span<const TProfileRecord> people,
                                         bool household, bool fromStartOfSpring) {
    std::vector<THomeReading> readings;
    // With nobody given, the loop below would yield nothing, so the house gets its one reading
    // here. Three people give one reading as a household, else three.
    if (household || people.empty()) {
        readings.push_back(
            ComposeHomeReading(home.Name, home.FacingTenths, people, fromStartOfSpring));
        return readings;
    }
    for (const TProfileRecord& person : people) {
        // Each person is passed as a span of one over the caller's own record, without a copy.
        readings.push_back(
            ComposeHomeReading(home.Name, home.FacingTenths, {&person, 1}, fromStartOfSpring));
    }
    return readings;
}

} // namespace tessivar
