// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/app/DisplayFailureGuard.h"

#include "core/session/DisplayCheck.h"
#include "gui/app/CommandLine.h"
#include "gui/text/Translated.h"
#include "gui/text/Translations.h"

#include <QString>
#include <QtGlobal>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace tessivar {
namespace {

// Stands between Qt and its usual message handler while the application object is built. The
// constructor installs HandleMessage, which parks platform notes in Held, passes other messages
// on, and ends the process on a fatal one. Release puts the earlier handler back and replays the
// notes in order. The state is file-wide because Qt takes a plain function, so only one guard may
// be active at a time.
struct THeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};

QtMessageHandler PreviousHandler = nullptr;
std::vector<THeldMessage> Held;

bool IsPlatformNote(const QMessageLogContext& context) {
    return context.category != nullptr && std::string_view(context.category).starts_with("qt.qpa");
}

void HandleMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Tested before the platform check, so a fatal message is never held.
    if (type == QtFatalMsg) {
        // Qt's first note says what failed ("could not connect to display :1").
        QString reason = Held.empty() ? text.section(QLatin1Char('.'), 0, 0) : Held.front().Text;
        if (!reason.isEmpty()) {
            reason[0] = reason[0].toLower();
        }
        //: %1 is Qt's reason, %2 what to check
        const QString message =
            TranslatedText("CommandLine",
                           QT_TRANSLATE_NOOP("CommandLine", "cannot open a window: %1; %2"))
                .arg(reason, Translated(DisplayAdvice));
        // Qt aborts once a handler returns from a fatal message, so the process must end here.
        std::_Exit(EndEarly({.ExitStatus = ExitCannotStart, .Message = message.toStdString()}));
    }
    if (IsPlatformNote(context)) {
        Held.push_back({type, context.category, text});
        return;
    }
    PreviousHandler(type, context, text);
}

} // namespace

TDisplayFailureGuard::TDisplayFailureGuard() {
    PreviousHandler = qInstallMessageHandler(HandleMessage);
}

void TDisplayFailureGuard::Release() {
    // The destructor calls this too, so a second call must do nothing.
    if (PreviousHandler == nullptr) {
        return;
    }
    qInstallMessageHandler(PreviousHandler);
    for (const THeldMessage& message : Held) {
        // The context only borrows the category's characters, which Held keeps alive until the
        // replay is over.
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
        PreviousHandler(message.Type, context, message.Text);
    }
    Held.clear();
    PreviousHandler = nullptr;
}

} // namespace tessivar
