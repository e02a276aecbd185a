// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The user's data folder that --user-data chooses: where XDG_DATA_HOME and HOME
// put it, that every folder it makes is private, and the TESSIVAR.DB that an
// earlier version left in the home folder.
#include "core/session/UserDataFolder.h"

#include "gui/text/Translated.h"
#include "tests/support/qt/SystemWords.h"
#include "tests/support/qt/TempDirText.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

using namespace tessivar;
using tessivar::testing::FilePathText;
using tessivar::testing::PathText;
using tessivar::testing::SystemWords;

namespace {

// Sets an environment variable for one test; "unset" removes it.
class TEnvironmentVariable {
public:
    // Old and WasSet are read before the body changes anything. WasSet is needed because qgetenv
    // gives an empty array both for an unset variable and for an empty one.
    TEnvironmentVariable(const char* name, const QString& value)
        : Name(name), Old(qgetenv(name)), WasSet(qEnvironmentVariableIsSet(name)) {
        // An empty value is a case of its own: it sets the variable to nothing instead of removing
        // it.
        if (value == "unset") {
            qunsetenv(name);
        } else {
            qputenv(name, value.toLocal8Bit());
        }
    }
    ~TEnvironmentVariable() {
        if (WasSet) {
            qputenv(Name, Old);
        } else {
            qunsetenv(Name);
        }
    }
    // A copy would put the old value back a second time, perhaps while another object still holds
    // the variable changed.
    TEnvironmentVariable(const TEnvironmentVariable&) = delete;
    TEnvironmentVariable& operator=(const TEnvironmentVariable&) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char* Name;
    QByteArray Old;
    bool WasSet;
};

// The permission bits with the set-id and sticky bits, without the file type: 040700 gives 0700. A
// path that cannot be examined gives -1, which equals no mode, so a missing folder fails the
// comparison.
int ModeOf(const QString& path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777)
                                                                     : -1;
}

// Opening for writing makes an empty file and its folder must exist already. A failure here marks
// the test as failed but returns only from this helper.
void MakeFile(const QString& path) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
}

} // namespace

class TUserDataFolderTest : public QObject {
    Q_OBJECT
private slots:
    void theEnvironmentPlacesTheFolder_data();
    void theEnvironmentPlacesTheFolder();
    void anOldFileInTheHomeFolderStaysInUse();
    void aFileInTheWayIsReported();
};

// Paths are relative to a fresh temporary folder; the home folder is "home".
void TUserDataFolderTest::theEnvironmentPlacesTheFolder_data() {
    QTest::addColumn<QString>("xdgDataHome");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("madePrivate");

    // Every level made on the way is listed, since each of them must be private and not only the
    // last.
    const QStringList wholeDefault{"home/.local", "home/.local/share",
                                   "home/.local/share/tessivar"};
    // The test puts the temporary folder's path for %1, as that is not known until it runs.
    QTest::newRow("XDG_DATA_HOME set") << "%1/data"
                                       << "data/tessivar" << QStringList{"data", "data/tessivar"};
    QTest::newRow("XDG_DATA_HOME unset") << "unset"
                                         << "home/.local/share/tessivar" << wholeDefault;
    QTest::newRow("XDG_DATA_HOME empty") << ""
                                         << "home/.local/share/tessivar" << wholeDefault;
    QTest::newRow("XDG_DATA_HOME relative, so ignored")
        << "data"
        << "home/.local/share/tessivar" << wholeDefault;
}

void TUserDataFolderTest::theEnvironmentPlacesTheFolder() {
    QFETCH(QString, xdgDataHome);
    QFETCH(QString, folder);
    QFETCH(QStringList, madePrivate);

    // With this mask a folder made in the ordinary way gets 0777 & ~022 = 0755, so a mode of 0700
    // cannot come from the mask of whoever runs the test. The local name hides the function, hence
    // the `::` where the mask is put back.
    const mode_t umask = ::umask(022);
    const TTempDir root;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(PathText(root)); // where a relative XDG_DATA_HOME would wrongly land
    QVERIFY(QDir(PathText(root)).mkpath("home"));
    const TEnvironmentVariable home("HOME", FilePathText(root, "home"));
    // For a root of /tmp/x, "%1/data" becomes "/tmp/x/data"; the values without %1 pass unchanged.
    const TEnvironmentVariable dataHome("XDG_DATA_HOME", xdgDataHome.replace("%1", PathText(root)));

    const TResult<std::filesystem::path> choice = ChooseUserDataFolder();
    ::umask(umask);
    // The mask and the current folder belong to the whole process. They are put back before the
    // result is checked, because a failing check returns at once.
    QDir::setCurrent(previous);

    QVERIFY(choice);
    QCOMPARE(QString::fromStdString(choice->string()), FilePathText(root, folder));
    for (const QString& made : madePrivate) {
        QCOMPARE(ModeOf(FilePathText(root, made)), 0700);
    }
    QCOMPARE(ModeOf(FilePathText(root, "home")), 0755); // made before, left as it was
    // A folder "data" may exist only in the row that expects it; in the relative row it would mean
    // the value had been used after all.
    QVERIFY(!QFile::exists(FilePathText(root, "data")) || madePrivate.contains("data"));
}

void TUserDataFolderTest::anOldFileInTheHomeFolderStaysInUse() {
    const TTempDir root;
    const QString data = FilePathText(root, "data/tessivar");
    const TEnvironmentVariable home("HOME", PathText(root));
    const TEnvironmentVariable dataHome("XDG_DATA_HOME", FilePathText(root, "data"));
    MakeFile(FilePathText(root, "TESSIVAR.DB"));

    // The old file alone decides for the home folder, even though XDG_DATA_HOME is set, and the
    // new folder is not made on the way.
    QCOMPARE(QString::fromStdString(ChooseUserDataFolder()->string()), PathText(root));
    QVERIFY(QFile::exists(FilePathText(root, "TESSIVAR.DB")));
    QVERIFY(!QFile::exists(data));

    // Once the data folder has a file of its own, the old one is left alone.
    QVERIFY(QDir().mkpath(data));
    MakeFile(data + "/TESSIVAR.DB");
    // The choice is made afresh at each call: with a file in both places the data folder wins, and
    // the old file is neither moved nor removed.
    QCOMPARE(QString::fromStdString(ChooseUserDataFolder()->string()), data);
    QVERIFY(QFile::exists(FilePathText(root, "TESSIVAR.DB")));
}

void TUserDataFolderTest::aFileInTheWayIsReported() {
    const TTempDir root;
    const TEnvironmentVariable home("HOME", PathText(root));
    const TEnvironmentVariable dataHome("XDG_DATA_HOME", FilePathText(root, "data"));
    // A plain file stands where the parent of the data folder should be, so nothing can be made
    // below it and the system answers ENOTDIR.
    MakeFile(FilePathText(root, "data"));

    const TResult<std::filesystem::path> choice = ChooseUserDataFolder();
    QVERIFY(!choice);
    QCOMPARE(choice.Failure().Code, SystemError(ENOTDIR));
    // The message names the whole folder that was wanted, not the file that stands in its way.
    QCOMPARE(Translated(choice.Failure().What), "cannot make the data folder '" +
                                                    FilePathText(root, "data/tessivar") +
                                                    "': " + SystemWords(ENOTDIR));
}

QTEST_GUILESS_MAIN(TUserDataFolderTest)
#include "UserDataFolderTest.moc"
