// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace tessivar::testing {

// The child of this type and object name; a test without it cannot go on.
template <class T>
T* Child(const QObject& parent, const QString& name) {
    T* child = parent.findChild<T*>(name);
    if (child == nullptr) {
        qFatal("no child %s", qPrintable(name));
    }
    return child;
}

template <class T>
T* Child(const QObject* parent, const QString& name) {
    return Child<T>(*parent, name);
}

} // namespace tessivar::testing
