// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/core/TempDir.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace tessivar::testing {

// A temporary folder's path as Qt takes it.
inline QString PathText(const TTempDir& dir) {
    return QFile::decodeName(dir.Get().c_str());
}

inline QString FilePathText(const TTempDir& dir, const QString& name) {
    return QDir(PathText(dir)).filePath(name);
}

} // namespace tessivar::testing
