// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The one driver of the GUI tests: the main window in a folder of its own,
// over the profile file the test put there, worked through its real controls
// and commands.
#include "core/files/FileSizeSignal.h"
#include "core/profile/FieldText.h"
#include "core/profile/ProfileCollection.h"
#include "core/profile/ProfileFile.h"
#include "core/profile/ProfileRecord.h"
#include "gui/text/Cp1252.h"
#include "gui/text/Translated.h"
#include "gui/window/CommandTable.h"
#include "gui/window/MainWindow.h"
#include "tests/support/core/ProfileFileBytes.h"
#include "tests/support/qt/ChildFinder.h"
#include "tests/support/qt/ModalWatch.h"
#include "tests/support/qt/TempDirText.h"

#include <QAction>
#include <QDialog>
#include <QFile>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <vector>

namespace tessivar::testing {

// Runs the handler of the command of this name straight from its row, past
// its action and the command guard, as no menu item, button or key can: for
// what a handler must do on its own when the routing would not let it run.
inline void RunHandlerOf(TMainWindow& window, std::string_view name) {
    for (const TCommand& command : MainWindowCommands()) {
        if (command.Name == name) {
            command.Handler(window);
            return;
        }
    }
    qFatal("no command %.*s", static_cast<int>(name.size()), name.data());
}

// The profile list file as its format lays it out, composed byte by byte
// rather than by the program's own writer.
inline QByteArray ProfileFileBytes(const std::vector<TProfileRecord>& records,
                                   std::int16_t capacity, std::int16_t growthStep = 5) {
    const TBytes bytes = WellFormedFile(records, capacity, growthStep);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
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

// The file as the program itself would write it, the profiles in the order
// given, so that a test can start on a list out of key order.
inline bool WriteProfileFile(const std::vector<TProfileRecord>& records) {
    std::vector<std::unique_ptr<TProfile>> profiles;
    for (const TProfileRecord& record : records) {
        profiles.push_back(std::make_unique<TProfile>(record));
    }
    const auto count = static_cast<std::int16_t>(records.size());
    const TProfileCollection collection(std::move(profiles), count,
                                        TProfileCollection::DefaultGrowthStep, 0);
    return SaveProfileFile(collection, ProfileFileName).Saved;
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

// What the main window shows, read off its controls.
inline QListView& ListOf(const QWidget& window) {
    return *Child<QListView>(window, QStringLiteral("ProfileList"));
}

inline QStringList Rows(const QWidget& window) {
    QStringList rows;
    const QAbstractItemModel* model = ListOf(window).model();
    for (int row = 0; row < model->rowCount(); ++row) {
        rows << model->index(row, 0).data().toString();
    }
    return rows;
}

inline QList<int> SelectedRows(const QWidget& window) {
    QList<int> rows;
    for (const QModelIndex& index : ListOf(window).selectionModel()->selectedRows()) {
        rows << index.row();
    }
    return rows;
}

inline QString Status(const QWidget& window) {
    return Child<QPlainTextEdit>(window, QStringLiteral("StatusBox"))->toPlainText();
}

// As the user does it: scrolls the row into view and clicks it.
inline void ClickRow(const QWidget& window, int row, Qt::KeyboardModifiers modifiers = {}) {
    QListView& list = ListOf(window);
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, list.visualRect(index).center());
}

inline void ShowAndWait(QWidget& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        qFatal("window not shown");
    }
}

// The program in a directory of its own, started on whatever file the test
// put there first, or on the profiles it was given.
class TWindowSession {
public:
    TWindowSession() = default;
    explicit TWindowSession(const std::vector<TProfileRecord>& records,
                            std::optional<bool> fromStartOfSpring = std::nullopt) {
        TProfileCollection profiles;
        for (const TProfileRecord& record : records) {
            profiles.AddProfile(std::make_unique<TProfile>(record));
        }
        if (!SaveProfileFile(profiles)) {
            qFatal("cannot write the profile list file");
        }
        Start(fromStartOfSpring);
    }

    // Closes the window, if one is open, and starts the program on the folder,
    // as a later run would.
    void Start(std::optional<bool> fromStartOfSpring = std::nullopt) {
        ShowAndWait(Open(fromStartOfSpring));
    }

    // The same, but the window not shown yet: for what its making does alone.
    TMainWindow& Open(std::optional<bool> fromStartOfSpring = std::nullopt) {
        Window.reset();
        Window = std::make_unique<TMainWindow>(std::filesystem::path(), fromStartOfSpring);
        return *Window;
    }

    // The window gone, as at the end of a run; the folder stays.
    void Close() { Window.reset(); }

    TMainWindow& MainWindow() { return *Window; }
    QListView& List() { return ListOf(*Window); }
    QAction& Action(const char* name) { return *Child<QAction>(*Window, name); }
    QPushButton& Button(const char* name) { return *Child<QPushButton>(*Window, name); }
    QString Status() { return testing::Status(*Window); }
    QStringList Rows() { return testing::Rows(*Window); }
    QList<int> SelectedRows() { return testing::SelectedRows(*Window); }
    void ClickRow(int row) { testing::ClickRow(*Window, row); }
    QByteArray FileBytes() const {
        return testing::FileBytes(FilePathText(Dir, QString::fromLatin1(ProfileFileName)));
    }

    // The row that shows this record, clicked as the user would.
    void Select(const TProfileRecord& record) {
        const QString listText = Translated(ListTextPhrase(record));
        const QModelIndexList found = List().model()->match(
            List().model()->index(0, 0), Qt::DisplayRole, listText, 1, Qt::MatchExactly);
        if (found.isEmpty()) {
            qFatal("no row %s", qPrintable(listText));
        }
        ClickRow(found[0].row());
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

    // Triggers a command and hands its modal dialog to `inspect`; the dialog
    // is cancelled afterwards unless `inspect` ended it. False when no dialog
    // came up within `timeoutMs` or it never became the active window.
    bool RunReport(const std::function<void()>& trigger,
                   const std::function<void(QDialog&)>& inspect, int timeoutMs = 5000) {
        bool opened = false;
        bool neverActive = false;
        const QPointer<QTimer> watcher = WhenModal(
            [&opened, &neverActive, &inspect, timeoutMs](QWidget* modal) {
                opened = true;
                auto* dialog = qobject_cast<QDialog*>(modal);
                if (dialog == nullptr) {
                    modal->close();
                    return;
                }
                // Keys go to the focus widget, which is in the dialog only
                // once it is the active window.
                neverActive = !WaitUntilActive(dialog, timeoutMs);
                if (!neverActive) {
                    inspect(*dialog);
                }
                if (dialog->isVisible()) {
                    dialog->reject();
                }
            },
            timeoutMs);
        trigger();
        if (!opened) {
            QCoreApplication::processEvents(); // a trigger that only queued its command
        }
        // A dialog the trigger opens has come and gone by now; a watcher left
        // running would take a later test's dialog.
        if (watcher) {
            watcher->stop();
            watcher->deleteLater();
        }
        return opened && !neverActive;
    }

    TTempDir Dir{TWorkIn::TempDir};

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
