#pragma once

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace tessivar::testing {

// Runs a test in an empty directory of its own, since the program keeps its
// file in the current one.
class TTempWorkDir {
public:
    TTempWorkDir() : Previous(QDir::currentPath()) { QDir::setCurrent(Dir.path()); }
    ~TTempWorkDir() { QDir::setCurrent(Previous); }
    TTempWorkDir(const TTempWorkDir&) = delete;
    TTempWorkDir& operator=(const TTempWorkDir&) = delete;

    QString Path() const { return Dir.path(); }
    QString FilePath(const QString& name) const { return Dir.filePath(name); }

private:
    QString Previous;
    QTemporaryDir Dir;
};

// Calls `act` with the next modal window once it is up (a dialog or a message
// box opened by exec()), from inside its own event loop. Gives up after
// `timeoutMs` so a missing dialog fails the test instead of hanging it.
inline void WhenModal(std::function<void(QWidget*)> act, int timeoutMs = 5000) {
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
}

// What a message box said, and which button answered it.
struct TMessageBoxSeen {
    bool Shown = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QWidget* Parent = nullptr;
};

inline std::shared_ptr<TMessageBoxSeen> AnswerMessageBox(QMessageBox::StandardButton answer) {
    auto seen = std::make_shared<TMessageBoxSeen>();
    WhenModal([seen, answer](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box == nullptr) {
            return;
        }
        seen->Shown = true;
        seen->Title = box->windowTitle();
        seen->Text = box->text();
        seen->Icon = box->icon();
        seen->Parent = box->parentWidget();
        if (QAbstractButton* button = box->button(answer)) {
            button->click();
        }
    });
    return seen;
}

} // namespace tessivar::testing
