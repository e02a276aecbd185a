// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>

namespace tessivar {

// Whether a test works inside its temporary folder: the program keeps its
// file in the current one.
enum class TWorkIn { Elsewhere, TempDir };

// A fresh directory, removed with everything in it when this goes; with
// TWorkIn::TempDir also the working folder until then.
class TTempDir {
public:
    explicit TTempDir(TWorkIn workIn = TWorkIn::Elsewhere) {
        std::string pattern = (std::filesystem::temp_directory_path() / "tessivar-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        Path = pattern;
        if (workIn == TWorkIn::TempDir) {
            Previous = std::filesystem::current_path();
            std::filesystem::current_path(Path);
        }
    }
    TTempDir(const TTempDir&) = delete;
    TTempDir& operator=(const TTempDir&) = delete;
    ~TTempDir() {
        std::error_code ignored;
        if (!Previous.empty()) {
            std::filesystem::current_path(Previous, ignored);
        }
        std::filesystem::remove_all(Path, ignored);
    }

    const std::filesystem::path& Get() const { return Path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return Path / name; }

    // The names in the directory, for spotting files left behind.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path)) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

private:
    std::filesystem::path Path;
    std::filesystem::path Previous;
};

} // namespace tessivar
