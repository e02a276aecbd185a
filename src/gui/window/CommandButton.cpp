// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/CommandButton.h"

#include <QAction>
#include <QCoreApplication>
#include <QRegularExpression>

namespace tessivar {
namespace {

// What a screen reader adds to the button of a command while it is off.
constexpr const char* UnavailableDescription =
    QT_TRANSLATE_NOOP("TCommandButton", "Unavailable: select a profile first");

} // namespace

QString WithoutMnemonic(const QString& caption) {
    QString text = caption;
    // A language without the letter writes it after the caption: "(&C)".
    static const QRegularExpression appended(QStringLiteral("\\s*\\(&[^)]\\)"));
    text.remove(appended);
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
    setAccessibleDescription(
        on ? QString() : QCoreApplication::translate("TCommandButton", UnavailableDescription));
}

} // namespace tessivar
