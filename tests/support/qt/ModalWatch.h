// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tests/support/qt/ChildFinder.h"
#include "tests/support/qt/TempDirText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <utility>

namespace tessivar::testing {

// Waits until `window` has the keyboard. A shown window's activation comes as a
// queued event, which a loaded machine can deliver late; and
// QTest::qWaitForWindowActive does not wait for a dialog, which counts as
// active while its owner is.
inline bool WaitUntilActive(QWidget* window, int timeoutMs = 5000) {
    return QTest::qWaitFor([window] { return window->isActiveWindow(); }, timeoutMs);
}

// Calls `act` with the next modal window once it is up (a dialog or a message
// box opened by exec()), from inside its own event loop. Gives up after
// `timeoutMs` so a missing dialog fails the test instead of hanging it. The
// returned watcher may be stopped early, once the window can no longer come.
inline QPointer<QTimer> WhenModal(std::function<void(QWidget*)> act, int timeoutMs = 5000) {
    auto* timer = new QTimer;
    auto waited = std::make_shared<int>(0);
    QWidget* const before = QApplication::activeModalWidget();
    QObject::connect(timer, &QTimer::timeout, [timer, waited, before, act, timeoutMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != nullptr && modal != before && modal->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(modal);
            return;
        }
        *waited += 10;
        if (*waited > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
    return timer;
}

// Whether a modal window came up while `act` ran or in the events it left
// pending (a box shown from a zero timer, a queued command); one that came is
// closed. What `act` opens it opens before it returns, so no waiting is needed.
inline bool ModalCameDuring(const std::function<void()>& act) {
    auto came = std::make_shared<bool>(false);
    const QPointer<QTimer> watcher = WhenModal([came](QWidget* modal) {
        *came = true;
        modal->close();
    });
    act();
    QCoreApplication::processEvents();
    if (watcher) {
        watcher->stop();
        watcher->deleteLater();
    }
    return *came;
}

// What a message box said, and which button answered it.
struct TMessageBoxSeen {
    bool Shown = false;
    QString Title;
    QString Text;
    Qt::TextFormat Format = Qt::AutoText;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QWidget* Parent = nullptr;
    // Still there when the parent has gone with its dialog.
    QString ParentName;
    qsizetype ButtonCount = 0;
    QPointer<QTimer> Watcher;
};

// When no box came, a watcher left running would answer a later test's box.
inline void StopAnswering(TMessageBoxSeen& seen) {
    if (seen.Watcher) {
        seen.Watcher->stop();
        seen.Watcher->deleteLater();
    }
}

inline std::shared_ptr<TMessageBoxSeen> AnswerMessageBox(QMessageBox::StandardButton answer) {
    auto seen = std::make_shared<TMessageBoxSeen>();
    seen->Watcher = WhenModal([seen, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            return;
        }
        seen->Shown = true;
        seen->Title = box->windowTitle();
        seen->Text = box->text();
        seen->Format = box->textFormat();
        seen->Icon = box->icon();
        seen->Parent = box->parentWidget();
        seen->ParentName = seen->Parent != nullptr ? seen->Parent->objectName() : QString();
        seen->ButtonCount = box->buttons().size();
        if (QAbstractButton* button = box->button(answer)) {
            button->click();
        }
    });
    return seen;
}

// Answers the file dialog of this object name with `file` once it shows,
// after noting what it suggested. Found by its name: it may stand where the
// dialog before it stood.
inline void ChooseFileIn(const QString& dialogName, const QString& file,
                         QString* suggested = nullptr) {
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, ticks, dialogName, file, suggested] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->objectName() == dialogName && dialog->isVisible()) {
            timer->deleteLater();
            timer->stop();
            if (suggested != nullptr) {
                *suggested = dialog->selectedFiles().value(0);
            }
            // Typed into the name box, as the user does.
            auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
            name->setText(file);
            QTest::keyClick(name, Qt::Key_Return);
        } else if (++*ticks > 500) {
            timer->deleteLater();
            timer->stop();
        }
    });
    timer->start(10);
}

// The PDF file dialog answered so.
inline void ChoosePdfFile(const QString& file, QString* suggested = nullptr) {
    ChooseFileIn(QStringLiteral("PdfFileDialog"), file, suggested);
}

// What a user enters in the profile dialog.
struct TProfileEntry {
    QString Name;
    bool Male = true;
    QString Day;
    QString Month;
    QString Year;
};

// Puts the entry into the open profile dialog's controls and presses Enter.
inline void EnterProfile(QWidget* dialog, const TProfileEntry& entry) {
    const auto child = [dialog](const char* name) {
        auto* found = dialog->findChild<QWidget*>(QString::fromLatin1(name));
        if (found == nullptr) {
            qFatal("the profile dialog has no %s", name);
        }
        return found;
    };
    const std::pair<const char*, const QString*> texts[] = {
        {"NameEdit", &entry.Name},
        {"DayEdit", &entry.Day},
        {"MonthEdit", &entry.Month},
        {"YearEdit", &entry.Year},
    };
    for (const auto& [name, text] : texts) {
        qobject_cast<QLineEdit*>(child(name))->setText(*text);
    }
    qobject_cast<QAbstractButton*>(child(entry.Male ? "MaleButton" : "FemaleButton"))->click();
    QTest::keyClick(child("YearEdit"), Qt::Key_Return);
}

} // namespace tessivar::testing
