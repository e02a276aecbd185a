// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPushButton>

class QAction;

namespace tessivar {

// A main-window button that shows a command's action. It stays clickable
// while the command is off, with no caption, and then only reports the click
// as unavailable, so that the window can send the keyboard to the list.
class TCommandButton : public QPushButton {
    Q_OBJECT
public:
    TCommandButton(QAction& action, QWidget* parent);

signals:
    void UnavailableClicked();

private:
    void FollowAction();

    QAction& Action;
};

// The caption without its & mnemonic, as a button shows a menu item's text.
QString WithoutMnemonic(const QString& caption);

} // namespace tessivar
