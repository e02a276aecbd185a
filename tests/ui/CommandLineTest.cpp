// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start choice from the arguments: which folder's TESSIVAR.DB a start
// uses, Qt's own options let through, and which platforms need which display.
#include "app/CommandLine.h"

#include "UiTestSupport.h"
#include "app/DisplayCheck.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace tessivar;
using namespace tessivar::testing;

// Checks how a start is decided before a window exists, by running tables of inputs through
// ChooseStart and DisplayProblem and comparing the results as text. ChooseStart gets real files in
// a temporary folder and a cleared display environment, since it works from relative paths and
// variables. DisplayProblem is handed its platform, displays and missing socket as values, so
// those rows do not depend on the machine. The last test checks how WaylandSocketPath forms the
// socket's path.
Q_DECLARE_METATYPE(std::optional<int>)

class TCommandLineTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once per row. Rename both together, or QFETCH finds no columns.
    void theArgumentsChooseTheFolder_data();
    void theArgumentsChooseTheFolder();
    void aPlatformStartsOnlyWithItsDisplay_data();
    void aPlatformStartsOnlyWithItsDisplay();
    void aMissingWaylandSocketIsOneLineUnlessX11Follows_data();
    void aMissingWaylandSocketIsOneLineUnlessX11Follows();
    void theWaylandSocketIsInTheRuntimeFolder();
};

void TCommandLineTest::theArgumentsChooseTheFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder");
    // An empty optional means the start goes ahead, which a plain int could not tell apart from an
    // exit status of 0.
    QTest::addColumn<std::optional<int>>("exitStatus");
    QTest::addColumn<QString>("message");

    const std::optional<int> starts;
    QTest::newRow("nothing: the current folder") << QStringList{} << "" << starts << "";
    QTest::newRow("a folder") << QStringList{"profiles"} << "profiles" << starts << "";
    QTest::newRow("its TESSIVAR.DB")
        << QStringList{"profiles/TESSIVAR.DB"} << "profiles" << starts << "";
    // The bare file name has no folder part, so the expected folder is the empty text, just as
    // with no arguments, and not ".".
    QTest::newRow("the TESSIVAR.DB here") << QStringList{"TESSIVAR.DB"} << "" << starts << "";
    // The folder exists but holds no such file, and that is enough to start. Compare the "missing"
    // row below, where the folder itself is absent and the start ends with ExitUsage.
    QTest::newRow("a TESSIVAR.DB still to be made")
        << QStringList{"empty/TESSIVAR.DB"} << "empty" << starts << "";
    QTest::newRow("a folder named like an option, after --")
        << QStringList{"--", "-dash"} << "-dash" << starts << "";
    // "offscreen" is the value of -platform and must not be taken for the folder. The other two
    // options are one argument each, so "profiles" is the only word left to name it.
    QTest::newRow("Qt's options pass")
        << QStringList{"-platform", "offscreen", "-style=fusion", "--reverse", "profiles"}
        << "profiles" << starts << "";
    // DISPLAY is unset while this runs, so xcb can start only because ":5" is counted as the
    // display. The next row drops -display and is refused.
    QTest::newRow("-display stands for DISPLAY")
        << QStringList{"-platform", "xcb", "-display", ":5"} << "" << starts << "";
    QTest::newRow("-platform beats QT_QPA_PLATFORM")
        << QStringList{"-platform", "xcb"} << "" << std::optional(ExitCannotStart)
        << "cannot open a window: no display; the platform \"xcb\" needs DISPLAY, which is not "
           "set";
    // The message names the folder part alone, while the row below, whose file has another name,
    // quotes the whole argument.
    QTest::newRow("the folder of a missing TESSIVAR.DB")
        << QStringList{"missing/TESSIVAR.DB"} << "" << std::optional(ExitUsage)
        << "no such folder: 'missing'";
    QTest::newRow("a folder that is a file")
        << QStringList{"profiles/notes.txt"} << "" << std::optional(ExitUsage)
        << "not a folder, nor a file named TESSIVAR.DB: 'profiles/notes.txt'";
}

void TCommandLineTest::theArgumentsChooseTheFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QFETCH(std::optional<int>, exitStatus);
    QFETCH(QString, message);

    // Must come before the folders and files are made: their relative names then land in the
    // temporary directory, and the previous one is restored when the row ends.
    const TTempWorkDir work;
    QVERIFY(QDir().mkpath("profiles") && QDir().mkpath("empty") && QDir().mkpath("-dash"));
    for (const char* file : {"TESSIVAR.DB", "profiles/TESSIVAR.DB", "profiles/notes.txt"}) {
        // Opening for writing is what creates the file; it stays empty, as these rows turn only on
        // names and on what exists.
        QFile made(QString::fromLatin1(file));
        QVERIFY(made.open(QIODevice::WriteOnly));
    }
    // Cleared for each row, because a DISPLAY inherited from a desktop session would let the xcb
    // row start where a refusal is expected.
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");

    // The program's own name comes first, as in argv, so the rows list only what a user types
    // after it.
    arguments.prepend("tessivar");
    const TStartChoice choice = ChooseStart(arguments);
    QCOMPARE(choice.ExitStatus, exitStatus);
    QCOMPARE(QString::fromStdString(choice.Message), message);
    // Compared as text, not as a path: "./profiles" would fail against "profiles".
    QCOMPARE(QString::fromStdString(choice.Folder.string()), folder);
}

void TCommandLineTest::aPlatformStartsOnlyWithItsDisplay_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<QString>("problem"); // empty: a window can open

    const QString neither = "no display; neither DISPLAY nor WAYLAND_DISPLAY is set (start it from "
                            "a desktop session, or over ssh -X)";
    QTest::newRow("default, X11") << ""
                                  << ":0"
                                  << ""
                                  << "";
    QTest::newRow("default, Wayland") << ""
                                      << ""
                                      << "wayland-0"
                                      << "";
    QTest::newRow("default, neither") << ""
                                      << ""
                                      << "" << neither;
    QTest::newRow("offscreen") << "offscreen"
                               << ""
                               << ""
                               << "";
    // What follows the colon is passed to the platform; only the name before it decides that no
    // display is needed.
    QTest::newRow("offscreen with arguments") << "offscreen:size=800x600"
                                              << ""
                                              << ""
                                              << "";
    QTest::newRow("minimal") << "minimal"
                             << ""
                             << ""
                             << "";
    QTest::newRow("vnc") << "vnc"
                         << ""
                         << ""
                         << "";
    QTest::newRow("xcb on X11") << "xcb"
                                << ":0"
                                << ""
                                << "";
    // A Wayland display does not help xcb, so having just "wayland-0" is still refused.
    QTest::newRow("xcb on Wayland")
        << "xcb"
        << ""
        << "wayland-0"
        << "no display; the platform \"xcb\" needs DISPLAY, which is not set";
    QTest::newRow("wayland on Wayland") << "wayland"
                                        << ""
                                        << "wayland-0"
                                        << "";
    QTest::newRow("wayland-egl on X11")
        << "wayland-egl"
        << ":0"
        << ""
        << "no display; the platform \"wayland-egl\" needs WAYLAND_DISPLAY, which is not set";
    // A semicolon separates platforms to try in turn, and one that can open is enough: wayland
    // lacks its display here, but xcb has ":0".
    QTest::newRow("wayland, else xcb, on X11") << "wayland;xcb"
                                               << ":0"
                                               << ""
                                               << "";
    QTest::newRow("wayland, else offscreen") << "wayland;offscreen"
                                             << ""
                                             << ""
                                             << "";
    // With each choice in the list lacking its display, the message names both variables, in the
    // order of the list.
    QTest::newRow("wayland, else xcb, on neither")
        << "wayland;xcb"
        << ""
        << ""
        << "no display; the platform \"wayland;xcb\" needs WAYLAND_DISPLAY or DISPLAY, and "
           "neither is set";
}

void TCommandLineTest::aPlatformStartsOnlyWithItsDisplay() {
    QFETCH(QString, platform);
    QFETCH(QString, x11Display);
    QFETCH(QString, waylandDisplay);
    QFETCH(QString, problem);

    const std::optional<std::string> seen =
        DisplayProblem({.Platform = platform.toStdString(),
                        .X11Display = x11Display.toStdString(),
                        .WaylandDisplay = waylandDisplay.toStdString()});
    // No problem comes back as an empty optional, turned into empty text here to match the rows
    // that expect none.
    QCOMPARE(QString::fromStdString(seen.value_or("")), problem);
}

// WAYLAND_DISPLAY names a socket that is not there: where Qt would try X11
// next and DISPLAY is set, that is no problem.
void TCommandLineTest::aMissingWaylandSocketIsOneLineUnlessX11Follows_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("x11Display");
    QTest::addColumn<bool>("refused");

    QTest::newRow("default, Wayland only") << ""
                                           << "" << true;
    QTest::newRow("default, X11 as well") << ""
                                          << ":0" << false;
    // DISPLAY is set, yet the start is refused: wayland is the only platform asked for, so X11 is
    // not tried next.
    QTest::newRow("wayland") << "wayland"
                             << ":0" << true;
    QTest::newRow("wayland-egl") << "wayland-egl"
                                 << "" << true;
    QTest::newRow("wayland, else xcb, on X11") << "wayland;xcb"
                                               << ":0" << false;
    QTest::newRow("wayland, else xcb, Wayland only") << "wayland;xcb"
                                                     << "" << true;
    // Accepted even without DISPLAY, since the fallback, offscreen, needs no display at all.
    QTest::newRow("wayland, else offscreen") << "wayland;offscreen"
                                             << "" << false;
    QTest::newRow("xcb") << "xcb"
                         << ":0" << false;
}

void TCommandLineTest::aMissingWaylandSocketIsOneLineUnlessX11Follows() {
    QFETCH(QString, platform);
    QFETCH(QString, x11Display);
    QFETCH(bool, refused);

    const std::optional<std::string> seen =
        DisplayProblem({.Platform = platform.toStdString(),
                        .X11Display = x11Display.toStdString(),
                        .WaylandDisplay = "wayland-9",
                        .MissingWaylandSocket = "/run/user/1000/wayland-9"});
    const QString expected = "could not connect to Wayland display wayland-9 (no socket "
                             "/run/user/1000/wayland-9); check DISPLAY, WAYLAND_DISPLAY and "
                             "QT_QPA_PLATFORM";
    QCOMPARE(QString::fromStdString(seen.value_or("")), refused ? expected : QString());
}

// A plain name is joined to the runtime folder and an absolute path is kept as it is. With no
// runtime folder the variable's name stands in its place, so a message can still show where the
// socket was expected.
void TCommandLineTest::theWaylandSocketIsInTheRuntimeFolder() {
    QCOMPARE(WaylandSocketPath("wayland-1", "/run/user/1000"), "/run/user/1000/wayland-1");
    QCOMPARE(WaylandSocketPath("/tmp/compositor", "/run/user/1000"), "/tmp/compositor");
    QCOMPARE(WaylandSocketPath("wayland-1", ""), "$XDG_RUNTIME_DIR/wayland-1");
}

// Runs on a QCoreApplication, so the test itself loads no platform plugin and works on a machine
// without a display.
QTEST_GUILESS_MAIN(TCommandLineTest)
#include "CommandLineTest.moc"
