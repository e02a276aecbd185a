// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/FieldText.h"
#include "core/profile/ProfileCollection.h"
#include "core/profile/ProfileFile.h"
#include "core/profile/ProfileRecord.h"
#include "gui/window/MainWindow.h"
#include "tests/support/core/RecordBuilder.h"
#include "tests/support/qt/WindowDriver.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QListView>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace tessivar::testing {

inline QString DetailsOf(const QDialog& dialog) {
    return Child<QPlainTextEdit>(dialog, QStringLiteral("DetailsBox"))->toPlainText();
}

inline QString ClickAndRead(QDialog& dialog, const QString& buttonName) {
    QTest::mouseClick(Child<QPushButton>(dialog, buttonName), Qt::LeftButton);
    return DetailsOf(dialog);
}

// What a report's details box shows on opening, after a click on one button,
// and after the dialog and that button have been repainted.
struct TDetailsSeen {
    QString OnOpening;
    QString Clicked;
    QString AfterRepaints;
};

inline TDetailsSeen OpenClickAndRepaint(TWindowSession& session, const char* actionName,
                                        const char* buttonName) {
    TDetailsSeen seen;
    const bool opened = session.RunReport([&] { session.Action(actionName).trigger(); },
                                          [&](QDialog& dialog) {
                                              seen.OnOpening = DetailsOf(dialog);
                                              auto* button = Child<QPushButton>(dialog, buttonName);
                                              seen.Clicked = ClickAndRead(dialog, buttonName);
                                              dialog.repaint();
                                              dialog.update();
                                              button->repaint();
                                              button->update();
                                              QCoreApplication::processEvents(); // the repaints
                                              seen.AfterRepaints = DetailsOf(dialog);
                                          });
    if (!opened) {
        seen = {};
    }
    return seen;
}

// Typing into the details box after a click and leaving with OK changes
// nothing the program keeps: not the file, the list, its selection, the status
// text or the per-profile commands; and the report opens afresh next time.
inline void VerifyTypingAndOkChangeNothing(TWindowSession& session, const char* actionName,
                                           const char* buttonToClick, const QString& typing) {
    const QByteArray fileBefore = session.FileBytes();
    const QModelIndexList selectionBefore = session.List().selectionModel()->selectedRows();
    const QString statusBefore = session.Status();
    const QStringList rowsBefore = session.Rows();
    QString opening, typed;
    QVERIFY(session.RunReport([&] { session.Action(actionName).trigger(); },
                              [&](QDialog& dialog) {
                                  opening = DetailsOf(dialog);
                                  ClickAndRead(dialog, buttonToClick);
                                  auto* box = Child<QPlainTextEdit>(dialog, "DetailsBox");
                                  box->setFocus();
                                  QTest::keyClicks(box, typing);
                                  typed = box->toPlainText();
                                  QTest::mouseClick(Child<QPushButton>(dialog, "OkButton"),
                                                    Qt::LeftButton);
                              }));
    QVERIFY(typed.contains(typing));
    QCOMPARE(session.FileBytes(), fileBefore);
    QCOMPARE(session.List().selectionModel()->selectedRows(), selectionBefore);
    QCOMPARE(session.Status(), statusBefore);
    QCOMPARE(session.Rows(), rowsBefore);
    QVERIFY(session.Button("EditButton").isEnabled());
    QVERIFY(session.Button("DeleteButton").isEnabled());

    QString reopened;
    QVERIFY(session.RunReport([&] { session.Action(actionName).trigger(); },
                              [&](QDialog& dialog) { reopened = DetailsOf(dialog); }));
    QCOMPARE(reopened, opening);
}

// Escape, the close button, Enter and OK each end a report after a click, with
// Qt's result for cancel or accept, and the dialog is gone afterwards.
inline void VerifyEveryEndingClosesTheReport(TWindowSession& session, const char* actionName,
                                             const char* buttonToClick) {
    struct TEnding {
        const char* Name;
        std::function<void(QDialog&)> End;
        int Result;
    };
    const TEnding endings[] = {
        {"Escape", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Escape); },
         QDialog::Rejected},
        {"close button", [](QDialog& dialog) { dialog.close(); }, QDialog::Rejected},
        {"Enter", [](QDialog& dialog) { QTest::keyClick(&dialog, Qt::Key_Return); },
         QDialog::Accepted},
        {"OK",
         [](QDialog& dialog) {
             QTest::mouseClick(Child<QPushButton>(dialog, "OkButton"), Qt::LeftButton);
         },
         QDialog::Accepted},
    };
    for (const TEnding& ending : endings) {
        QPointer<QDialog> seen;
        bool endedByItself = false;
        int result = -1;
        QVERIFY(session.RunReport([&] { session.Action(actionName).trigger(); },
                                  [&](QDialog& dialog) {
                                      seen = &dialog;
                                      ClickAndRead(dialog, buttonToClick);
                                      ending.End(dialog);
                                      endedByItself = !dialog.isVisible();
                                      result = dialog.result();
                                  }));
        QVERIFY2(endedByItself, ending.Name);
        QCOMPARE(result, ending.Result);
        QVERIFY2(seen.isNull(), "the dialog lives for one run");
    }
}

// Text is drawn smoothed, so its colour is judged by what dominates a pixel.
inline bool IsBlue(QColor c) {
    return c.blue() - std::max(c.red(), c.green()) > 100;
}
inline bool IsBlack(QColor c) {
    return std::max({c.red(), c.green(), c.blue()}) < 80;
}
inline bool IsReportGrey(QColor c) {
    return c.rgb() == QColor(200, 200, 200).rgb();
}

// Pixels inside `area` of the widget, as it paints, that pass `test`.
inline int CountPixels(QWidget& widget, const QRect& area, bool (*test)(QColor)) {
    const QImage image = widget.grab(area).toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += test(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The top of a report dialog as it should look: "Profile:" in black and the
// list text in blue beside it, on the dialog's grey, in the dialog's font.
inline QImage ExpectedHeading(const QWidget& dialog, QSize size, const TProfileRecord& record) {
    QImage expected(size, QImage::Format_RGB32);
    expected.fill(QColor(200, 200, 200));
    QPainter painter(&expected);
    painter.setFont(dialog.font());
    const int ascent = QFontMetrics(dialog.font()).ascent();
    painter.setPen(Qt::black);
    painter.drawText(15, 5 + ascent, QStringLiteral("Profile:"));
    painter.setPen(QColor(0, 0, 255));
    painter.drawText(65, 5 + ascent, QString::fromLatin1(FieldText(record.ListText)));
    return expected;
}

} // namespace tessivar::testing
