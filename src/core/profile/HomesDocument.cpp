// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/profile/HomesDocument.h"

#include <algorithm>
#include <cerrno>
#include <unistd.h>

namespace tessivar {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The sizes are compared first, since std::equal reads as many characters from b as a has. Only A
// to Z are matched without regard to case; other bytes must be equal.
bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::vector<std::string> PlansOf(const std::vector<THome>& homes) {
    std::vector<std::string> plans;
    for (const THome& home : homes) {
        if (!home.Plan.empty()) {
            plans.push_back(home.Plan);
        }
    }
    return plans;
}

} // namespace

// KeptFromOutputs is built from Path, so Path has to be declared before it in the class: members
// are initialised in that order.
THomesDocument::THomesDocument(const std::filesystem::path& profileFile)
    : Path(HomesFileBeside(profileFile)), Plans(PlansFolderBeside(profileFile)),
      KeptFromOutputs(Path) {}

// Replaces the list in memory and remembers what Save needs later: the plans in use, whether the
// file was damaged, and its stamp, none when no file exists.
THomesLoad THomesDocument::Load() {
    THomesLoad loaded = LoadHomesFile(Path);
    List = loaded.Homes;
    SavedPlans = PlansOf(List);
    BackupPending = loaded.Outcome == THomesLoad::TOutcome::Damaged;
    DiskStamp = loaded.Stamp.Exists ? std::optional(loaded.Stamp) : std::nullopt;
    return loaded;
}

std::optional<std::size_t> THomesDocument::Find(std::string_view name) const {
    for (std::size_t at = 0; at < List.size(); ++at) {
        if (SameName(List[at].Name, name)) {
            return at;
        }
    }
    return std::nullopt;
}

// `except` is the entry being edited, so a home may keep its name or change only its case.
bool THomesDocument::NameTakenByAnother(std::string_view name,
                                        std::optional<std::size_t> except) const {
    const std::optional<std::size_t> found = Find(name);
    return found && found != except;
}

THomeOutcome THomesDocument::Add(const THome& home) {
    if (home.Name.empty()) {
        return THomeOutcome::NameEmpty;
    }
    if (NameTakenByAnother(home.Name, std::nullopt)) {
        return THomeOutcome::NameTaken;
    }
    List.push_back(home);
    return THomeOutcome::Stored;
}

// An index past the end throws std::out_of_range from at().
THomeOutcome THomesDocument::Replace(std::size_t index, const THome& home) {
    if (home.Name.empty()) {
        return THomeOutcome::NameEmpty;
    }
    if (NameTakenByAnother(home.Name, index)) {
        return THomeOutcome::NameTaken;
    }
    List.at(index) = home;
    return THomeOutcome::Stored;
}

// The index must be below the list's size; erase does not check it.
void THomesDocument::Remove(std::size_t index) {
    List.erase(List.begin() + static_cast<std::ptrdiff_t>(index));
}

TSaveResult THomesDocument::Save(TSystemCalls& calls) {
    TSaveResult saved;
    if (ReadOnly) {
        saved.Error = {TFileOperation::Save, Path, SystemError(EROFS)};
        return saved;
    }
    saved = SaveHomesFile(List, Path, BackupPending, DiskStamp, calls);
    // A save can fail after its backup was made; the backup is then not asked for again.
    if (saved || !saved.Backup.empty()) {
        BackupPending = false;
    }
    if (saved.Stamp.Exists) {
        DiskStamp = saved.Stamp;
    }
    if (!saved) {
        return saved;
    }
    // Plan files go only after the list without them is saved. With A and B saved before and A and
    // C now, B is deleted. After a failed save SavedPlans stays as it was, so a later save still
    // finds B.
    const std::vector<std::string> plans = PlansOf(List);
    for (const std::string& plan : SavedPlans) {
        if (std::find(plans.begin(), plans.end(), plan) == plans.end()) {
            // A copy that stays behind costs only room; the homes are saved.
            ::unlink((Plans / plan).c_str());
        }
    }
    SavedPlans = plans;
    return saved;
}

} // namespace tessivar
