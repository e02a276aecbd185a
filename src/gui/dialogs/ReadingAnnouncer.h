// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QWidget>

namespace tessivar {

// Tells a screen reader of a reading that appears away from the keyboard
// focus: a control with no size in the role of a notification, shown anew
// with each reading. Readers speak a notification as it shows.
class TReadingAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TReadingAnnouncer(QWidget& parent);

    void Announce(const QString& reading);
    // Spoken after every reading from now on.
    void SetNotice(const QString& notice) { Notice = notice; }
    const QString& Reading() const { return Text; }

private:
    QString Text;
    QString Notice;
};

} // namespace tessivar
