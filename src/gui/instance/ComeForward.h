// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <string>

namespace tessivar {

// Brings the program's windows to the front when a later start asks, with
// the one that has the keyboard on top: the open modal dialog or message box,
// else the main window. Requests are merged: one raise, then a quiet time in
// which any number of further requests make one more raise at its end, so
// that a loop of later starts cannot keep the window manager busy. On Wayland
// a window takes the focus only with a later start's activation token;
// without one it asks for attention.
class TComeForward : public QObject {
public:
    static constexpr std::chrono::milliseconds QuietTime{250};

    explicit TComeForward(QObject* parent);

    // With the later start's activation token, if it sent one; of merged
    // requests the newest token counts.
    void Request(std::string activationToken);

private:
    void QuietTimeOver();

    QTimer Quiet;
    bool Pending = false;
    std::string PendingToken;
};

} // namespace tessivar
