// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The captions and control texts of every dialog template, letter for
// letter: they are the original program's, and a tidier word is a fault.
#include "core/layout/DialogTemplates.h"

#include <QStringList>
#include <QTest>

using namespace tessivar;

Q_DECLARE_METATYPE(const TDialogTemplate*)

class DialogTextsTest : public QObject {
    Q_OBJECT

private slots:
    void templatesHoldTheirTextsVerbatim_data() {
        QTest::addColumn<const TDialogTemplate*>("dialog");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QStringList>("texts"); // in template order
        QTest::newRow("profile") << &CreateProfileDialogTemplate << "CreateProfileDialog"
                                 << "Create a New Profile"
                                 << QStringList{
                                        "",      "Male",   "Female",     "",  "",  "",      "OK",
                                        "Name:", "Gender", "Birthdate:", "/", "/", "Cancel"};
        QTest::newRow("house report") << &HouseReportDialogTemplate << "GenerateReport1Dialog"
                                      << "Finding your Suitable House" << QStringList{"OK", ""};
        QTest::newRow("numerology report") << &NumerologyDialogTemplate << "GenerateReport2Dialog"
                                           << "Your Numerology Reading" << QStringList{"OK", ""};
        // Only the caption and the version are the original's; the other lines are
        // this program's own, and stay as they are all the same. The release fills
        // the title line as the box opens (KeyboardFocusTest reads it there).
        QTest::newRow("about") << &AboutDialogTemplate << "AboutDialog"
                               << "About"
                               << QStringList{"TessivarIcon",
                                              "Tessivar Feng Shui Self Evaluation v%1",
                                              "www.zizivira.example", "For personal use."};
        // The household's own dialogs; their prompt and limit lines are composed.
        QTest::newRow("household picker")
            << &HouseholdPickerDialogTemplate << "HouseholdPickerDialog"
            << "Household Reading"
            << QStringList{"", "", "", "Sharing a bedroom:", "", "OK", "Cancel"};
        QTest::newRow("household report")
            << &HouseholdReportDialogTemplate << "HouseholdReportDialog"
            << "Household Reading" << QStringList{"", "", "", "OK"};
    }

    void templatesHoldTheirTextsVerbatim() {
        QFETCH(const TDialogTemplate*, dialog);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QStringList, texts);
        QCOMPARE(QString::fromLatin1(dialog->Name), name);
        QCOMPARE(QString::fromLatin1(dialog->Caption.Text), caption);
        QStringList seen;
        for (const TControlTemplate& control : dialog->Controls) {
            seen << QString::fromLatin1(control.Text.Text);
        }
        QCOMPARE(seen, texts);
    }
};

QTEST_APPLESS_MAIN(DialogTextsTest)
#include "DialogTextsTest.moc"
