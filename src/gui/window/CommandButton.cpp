// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/CommandButton.h"

#include <QAction>

namespace tessivar {
namespace {

// What a screen reader adds to the button of a command while it is off.
constexpr const char* UnavailableDescription = "Unavailable: select a profile first";

} // namespace

QString WithoutMnemonic(const QString& caption) {
    QString text = caption;
    text.remove(QLatin1Char('&'));
    return text;
}

TCommandButton::TCommandButton(QAction& action, QWidget* parent)
    : QPushButton(WithoutMnemonic(action.text()), parent), Action(action) {
    // The caption goes when the command is off; a screen reader keeps the name.
    setAccessibleName(text());
    connect(&Action, &QAction::changed, this, &TCommandButton::FollowAction);
    connect(this, &QPushButton::clicked, this, [this] {
        if (Action.isEnabled()) {
            Action.trigger();
        } else {
            emit UnavailableClicked();
        }
    });
    FollowAction();
}

void TCommandButton::FollowAction() {
    const bool on = Action.isEnabled();
    setText(on ? WithoutMnemonic(Action.text()) : QString());
    setAccessibleDescription(on ? QString() : QString::fromLatin1(UnavailableDescription));
}

} // namespace tessivar
