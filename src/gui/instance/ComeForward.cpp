// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/instance/ComeForward.h"

#include "gui/window/MainWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QList>
#include <QWidget>
#include <utility>

namespace tessivar {
namespace {

// The windows from the main window up to the one with the keyboard, each
// owned by the one before it.
QList<QWidget*> WindowsUpToTheKeyboard(QWidget* mainWindow) {
    QList<QWidget*> windows;
    for (QWidget* window = QApplication::activeModalWidget(); window != nullptr;
         window = window->parentWidget() != nullptr ? window->parentWidget()->window() : nullptr) {
        if (window == mainWindow) {
            break;
        }
        windows.prepend(window);
    }
    windows.prepend(mainWindow);
    return windows;
}

// Qt's Wayland window reads the token from the environment when it asks to be
// activated.
void ApplyActivationToken(const std::string& token, QWidget& window) {
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    if (token.empty()) {
        QApplication::alert(&window);
    } else {
        qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    }
}

void BringWindowsForward(const std::string& activationToken) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* mainWindow = qobject_cast<TMainWindow*>(widget);
        if (mainWindow == nullptr) {
            continue;
        }
        mainWindow->setWindowState(mainWindow->windowState() & ~Qt::WindowMinimized);
        mainWindow->show();
        // Raised in order: without a window manager the last one raised is
        // on top, and the main window must not cover its own dialog.
        const QList<QWidget*> windows = WindowsUpToTheKeyboard(mainWindow);
        for (QWidget* window : windows) {
            window->raise();
        }
        ApplyActivationToken(activationToken, *windows.back());
        windows.back()->activateWindow();
    }
}

} // namespace

TComeForward::TComeForward(QObject* parent) : QObject(parent) {
    Quiet.setSingleShot(true);
    Quiet.setInterval(QuietTime);
    connect(&Quiet, &QTimer::timeout, this, &TComeForward::QuietTimeOver);
}

void TComeForward::Request(std::string activationToken) {
    if (Quiet.isActive()) {
        Pending = true;
        PendingToken = std::move(activationToken);
        return;
    }
    BringWindowsForward(activationToken);
    Quiet.start();
}

void TComeForward::QuietTimeOver() {
    if (Pending) {
        Pending = false;
        Request(std::exchange(PendingToken, {}));
    }
}

} // namespace tessivar
