// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/files/ProtectedFiles.h"
#include "core/profile/HomesFile.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <vector>

namespace tessivar {

enum class THomeOutcome { Stored, NameTaken, NameEmpty };

// The homes kept beside one TESSIVAR.DB: the file, its plans folder, and what
// the program knows of them, as the profile document knows its file. A folder
// without homes gets no file: nothing is written before a home is stored.
class THomesDocument {
public:
    explicit THomesDocument(const std::filesystem::path& profileFile);

    // What it found is the caller's to tell; a damaged file is kept as a
    // backup by the next save.
    THomesLoad Load();
    // Saves are refused while the profiles themselves are only read.
    void SetReadOnly(bool readOnly) { ReadOnly = readOnly; }

    // Names are compared without the case of a to z.
    THomeOutcome Add(const THome& home);
    THomeOutcome Replace(std::size_t index, const THome& home);
    void Remove(std::size_t index);

    // Writes every home; then removes the plan copies no home names any more.
    TSaveResult Save(TSystemCalls& calls = SystemCalls());

    const std::vector<THome>& Homes() const { return List; }
    std::optional<std::size_t> Find(std::string_view name) const;
    const std::filesystem::path& File() const { return Path; }
    const std::filesystem::path& PlansFolder() const { return Plans; }
    std::filesystem::path PlanPath(const THome& home) const { return Plans / home.Plan; }

private:
    bool NameTakenByAnother(std::string_view name, std::optional<std::size_t> except) const;

    std::filesystem::path Path;
    std::filesystem::path Plans;
    TProtectedFile KeptFromOutputs;
    std::vector<THome> List;
    // Plans named by the file as last loaded or saved.
    std::vector<std::string> SavedPlans;
    std::optional<TFileStamp> DiskStamp;
    bool BackupPending = false;
    bool ReadOnly = false;
};

} // namespace tessivar
