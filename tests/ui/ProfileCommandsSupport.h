// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window with its profile file, driven through its real commands.
#include "UiTestSupport.h"
#include "app/MainWindow.h"
#include "profile/FileSizeSignal.h"
#include "profile/ProfileFile.h"
#include "profile/ProfileRecord.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace tessivar::testing {

// The profile list file as its format lays it out, composed here byte by
// byte rather than by the program's own writer.
inline QByteArray ProfileFileBytes(const std::vector<TProfileRecord>& records,
                                   std::int16_t capacity, std::int16_t growthStep = 5) {
    QByteArray bytes;
    const auto word = [&bytes](int value) {
        bytes.append(static_cast<char>(value & 0xFF));
        bytes.append(static_cast<char>((value >> 8) & 0xFF));
    };
    word(200);
    word(static_cast<int>(records.size()));
    word(capacity);
    word(growthStep);
    for (const TProfileRecord& record : records) {
        word(201);
        bytes.append(reinterpret_cast<const char*>(&record), sizeof record);
    }
    bytes.append('\0');
    return bytes;
}

inline QByteArray FileBytes(const QString& name = QString::fromLatin1(ProfileFileName)) {
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Which file the name stands for: a save always puts a new one in its place.
inline ino_t InodeOf(const char* name) {
    struct stat info {};
    return ::stat(name, &info) == 0 ? info.st_ino : 0;
}

inline bool WriteFileBytes(const QByteArray& bytes,
                           const QString& name = QString::fromLatin1(ProfileFileName)) {
    QFile file(name);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

// While it lives, no file of this process may grow past `bytes` (ulimit -f):
// every save of more fails as on a full disk, and the program must live on.
// Only the soft limit is lowered, so that it can be raised again.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes) {
        IgnoreFileSizeSignal();
        ::getrlimit(RLIMIT_FSIZE, &Before);
        const rlimit lowered{bytes, Before.rlim_max};
        if (::setrlimit(RLIMIT_FSIZE, &lowered) != 0) {
            qFatal("cannot lower the file size limit");
        }
    }
    ~TFileSizeLimit() { Lift(); }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

    void Lift() { ::setrlimit(RLIMIT_FSIZE, &Before); }

private:
    rlimit Before{};
};

// The program in a directory of its own, started on whatever file the test
// put there first.
class TCommandSession {
public:
    void Start() {
        Window = std::make_unique<TMainWindow>();
        Window->show();
        if (!QTest::qWaitForWindowExposed(Window.get())) {
            qFatal("main window not shown");
        }
    }

    TMainWindow& MainWindow() { return *Window; }
    QListView& List() { return *Child<QListView>(*Window, "ProfileList"); }
    QAction& Action(const char* name) { return *Child<QAction>(*Window, name); }
    QPushButton& Button(const char* name) { return *Child<QPushButton>(*Window, name); }
    QString Status() { return Child<QPlainTextEdit>(*Window, "StatusBox")->toPlainText(); }

    QStringList Rows() {
        QStringList rows;
        const QAbstractItemModel* model = List().model();
        for (int row = 0; row < model->rowCount(); ++row) {
            rows << model->index(row, 0).data().toString();
        }
        return rows;
    }

    QList<int> SelectedRows() {
        QList<int> rows;
        for (const QModelIndex& index : List().selectionModel()->selectedRows()) {
            rows << index.row();
        }
        return rows;
    }

    // As the user does it: scrolls the row into view and clicks it.
    void ClickRow(int row) {
        const QModelIndex index = List().model()->index(row, 0);
        List().scrollTo(index);
        QTest::mouseClick(List().viewport(), Qt::LeftButton, {}, List().visualRect(index).center());
    }

    // The per-profile commands: all four menu items on, or all off.
    bool ProfileCommandsOn() {
        int on = 0;
        for (const char* name :
             {"cmEditProfile", "cmDeleteProfile", "cmHouseReport", "cmNumerologyReport"}) {
            on += Action(name).isEnabled() ? 1 : 0;
        }
        if (on != 0 && on != 4) {
            qFatal("per-profile commands half on");
        }
        return on == 4;
    }

    TTempWorkDir Dir;

private:
    std::unique_ptr<TMainWindow> Window;
};

// What came up while a command ran its profile dialog.
struct TDialogRun {
    bool Opened = false;
    QString Caption;
    QWidget* Parent = nullptr;
    QPoint Position;
    std::shared_ptr<TMessageBoxSeen> Box = std::make_shared<TMessageBoxSeen>();
};

// Runs `command`, which should open the profile dialog; there `act` drives it
// (e.g. EnterProfile). A message box that follows, before the command ends, is
// answered with `answer` and recorded. A dialog still open after `act` is
// cancelled, so a test cannot hang on it.
inline std::shared_ptr<TDialogRun>
RunProfileDialog(const std::function<void()>& command, std::function<void(QWidget*)> act,
                 QMessageBox::StandardButton answer = QMessageBox::Ok) {
    auto run = std::make_shared<TDialogRun>();
    WhenModal([run, act, answer](QWidget* dialog) {
        run->Opened = true;
        run->Caption = dialog->windowTitle();
        run->Parent = dialog->parentWidget();
        run->Position = dialog->geometry().topLeft();
        run->Box = AnswerMessageBox(answer);
        act(dialog);
        if (dialog->isVisible()) {
            qobject_cast<QDialog*>(dialog)->reject();
        }
    });
    command();
    StopAnswering(*run->Box);
    return run;
}

inline std::shared_ptr<TDialogRun> EnterThrough(const std::function<void()>& command,
                                                const TProfileEntry& entry) {
    return RunProfileDialog(command, [entry](QWidget* dialog) { EnterProfile(dialog, entry); });
}

inline std::shared_ptr<TDialogRun> CancelThrough(const std::function<void()>& command,
                                                 const TProfileEntry& changes) {
    return RunProfileDialog(command, [changes](QWidget* dialog) {
        // Change everything, then leave with Escape.
        auto* year = dialog->findChild<QLineEdit*>(QStringLiteral("YearEdit"));
        for (const auto& [name, text] :
             {std::pair{"NameEdit", changes.Name}, std::pair{"DayEdit", changes.Day},
              std::pair{"MonthEdit", changes.Month}, std::pair{"YearEdit", changes.Year}}) {
            dialog->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
        }
        dialog->findChild<QAbstractButton*>(changes.Male ? "MaleButton" : "FemaleButton")->click();
        QTest::keyClick(year, Qt::Key_Escape);
    });
}

} // namespace tessivar::testing
