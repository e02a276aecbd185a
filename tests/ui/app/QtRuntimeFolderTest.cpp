// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt asks for its runtime folder at every start; without XDG_RUNTIME_DIR it
// warns and picks one of its own in the temporary folder, which may be
// anyone's. Handed ours, it asks no further and says nothing.
#include "gui/app/QtRuntimeFolder.h"

#include "tests/support/qt/TempDirText.h"

#include <QDir>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QtGlobal>
#include <string>
#include <unistd.h>

using namespace tessivar;
using namespace tessivar::testing;

namespace {

QStringList Warnings;

void KeepWarning(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) {
        Warnings << text;
    }
}

// XDG_RUNTIME_DIR as `value` (unset for a null one) while this lives.
class TRuntimeVariable {
public:
    explicit TRuntimeVariable(const char* value) : Previous(qgetenv("XDG_RUNTIME_DIR")) {
        if (value == nullptr) {
            qunsetenv("XDG_RUNTIME_DIR");
        } else {
            qputenv("XDG_RUNTIME_DIR", value);
        }
    }
    ~TRuntimeVariable() { qputenv("XDG_RUNTIME_DIR", Previous); }
    TRuntimeVariable(const TRuntimeVariable&) = delete;
    TRuntimeVariable& operator=(const TRuntimeVariable&) = delete;

private:
    QByteArray Previous;
};

// Qt's runtime folder as it finds it now, and what it said meanwhile.
QString QtsRuntimeFolder() {
    Warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(KeepWarning);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    qInstallMessageHandler(previous);
    return folder;
}

} // namespace

class TQtRuntimeFolderTest : public QObject {
    Q_OBJECT
private slots:
    void unsetIsHandedOursAndQtSaysNothing() {
        const TTempDir temporary;
        const TRuntimeVariable unset(nullptr);
        QStringList asked;
        HandQtARuntimeFolder([&] {
            asked << QStringLiteral("asked");
            return RuntimeFolderFrom(nullptr, temporary.Get());
        });
        QCOMPARE(asked.size(), 1);
        const QString ours =
            QDir(PathText(temporary)).filePath(QStringLiteral("tessivar-%1").arg(::geteuid()));
        QCOMPARE(QtsRuntimeFolder(), ours);
        QCOMPARE(Warnings, QStringList());
    }

    // Set, it is Qt's to judge, and ours is not even made.
    void aSetOneStaysAndOursIsNotAsked() {
        const TTempDir temporary;
        const QByteArray given = QFile::encodeName(PathText(temporary));
        const TRuntimeVariable set(given.constData());
        bool asked = false;
        HandQtARuntimeFolder([&] {
            asked = true;
            return TRuntimeFolder{};
        });
        QVERIFY(!asked);
        QCOMPARE(qgetenv("XDG_RUNTIME_DIR"), given);
    }

    // Where ours cannot be had Qt is left to its own choice, which it may
    // complain of; nothing is set that is not there.
    void noFolderOfOursLeavesItUnset() {
        const TRuntimeVariable unset(nullptr);
        HandQtARuntimeFolder([] { return TRuntimeFolder{}; });
        QVERIFY(!qEnvironmentVariableIsSet("XDG_RUNTIME_DIR"));
    }

    void anExportsFolderIsInTheTemporaryFolder() {
        const TTempDir temporary;
        const QByteArray previous = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(PathText(temporary)));
        const TRuntimeFolder folder = ExportRuntimeFolder();
        qputenv("TMPDIR", previous);
        QCOMPARE(folder.Path, temporary.Get() / ("tessivar-" + std::to_string(::geteuid())));
    }
};

QTEST_MAIN(TQtRuntimeFolderTest)
#include "QtRuntimeFolderTest.moc"
