// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/core/TempDir.h"

#include <QDir>
#include <QString>
#include <filesystem>

namespace tessivar::testing {

// Runs a test in an empty directory of its own, since the program keeps its
// file in the current one.
class TTempWorkDir {
public:
    TTempWorkDir() : Previous(std::filesystem::current_path()) {
        std::filesystem::current_path(Dir.Get());
    }
    ~TTempWorkDir() { std::filesystem::current_path(Previous); }
    TTempWorkDir(const TTempWorkDir&) = delete;
    TTempWorkDir& operator=(const TTempWorkDir&) = delete;

    QString Path() const { return QString::fromStdString(Dir.Get().string()); }
    QString FilePath(const QString& name) const { return QDir(Path()).filePath(name); }

private:
    TTempDir Dir;
    std::filesystem::path Previous;
};

} // namespace tessivar::testing
