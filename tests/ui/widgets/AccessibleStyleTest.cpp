// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a keyboard user sees of the focus, measured from the painted pixels:
// the ring each kind of control wears when focused and not otherwise, unlike
// the default button's frame, and the selected row's contrast.
#include "gui/widgets/AccessibleStyle.h"

#include <QApplication>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <functional>

using namespace tessivar;

namespace {

double Luminance(QColor colour) {
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool IsRing(QColor colour) {
    return Contrast(colour, TAccessibleStyle::FocusRing) < 1.5;
}

// Pixels that wear the ring's colour focused and not unfocused; text, which
// may be as dark, is the same in both.
int RingPixels(const QImage& unfocused, const QImage& focused) {
    int count = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            count +=
                IsRing(focused.pixelColor(x, y)) && !IsRing(unfocused.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// The left edge of the control, where its own frame is drawn.
bool EdgeHasRingColour(const QImage& image) {
    for (int x = 0; x < 4; ++x) {
        if (IsRing(image.pixelColor(x, image.height() / 2))) {
            return true;
        }
    }
    return false;
}

} // namespace

class AccessibleStyleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setStyle(new TAccessibleStyle); }

    void selectedRowTextHasEnoughContrast() {
        const QPalette palette = QApplication::palette();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            const double contrast = Contrast(palette.color(group, QPalette::HighlightedText),
                                             palette.color(group, QPalette::Highlight));
            QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
        }
    }

    // Each control shows a ring only while focused, at least 3:1 against
    // what is around it.
    void focusShowsARingAndNothingElseDoes_data() {
        QTest::addColumn<std::function<QWidget*(QWidget&)>>("make");
        const auto row = [](QWidget& parent) -> QWidget* {
            auto* list = new QListWidget(&parent);
            list->addItems({"Ann, Female, 1 Jan 1960", "Bob, Male, 2 Feb 1970"});
            list->setCurrentRow(0, QItemSelectionModel::NoUpdate);
            return list;
        };
        QTest::newRow("list") << std::function<QWidget*(QWidget&)>(row);
        QTest::newRow("text box") << std::function<QWidget*(QWidget&)>(
            [](QWidget& parent) { return new QPlainTextEdit(QStringLiteral("Help"), &parent); });
        QTest::newRow("default button")
            << std::function<QWidget*(QWidget&)>([](QWidget& parent) -> QWidget* {
                   auto* button = new QPushButton(QStringLiteral("Create Profile"), &parent);
                   button->setDefault(true);
                   return button;
               });
        QTest::newRow("radio button") << std::function<QWidget*(QWidget&)>(
            [](QWidget& parent) { return new QRadioButton(QStringLiteral("Male"), &parent); });
    }

    void focusShowsARingAndNothingElseDoes() {
        QFETCH(std::function<QWidget*(QWidget&)>, make);
        QWidget window;
        auto* other = new QPushButton(QStringLiteral("Other"), &window);
        other->setGeometry(0, 0, 60, 23);
        QWidget* widget = make(window);
        widget->setFocusPolicy(Qt::StrongFocus);
        widget->setGeometry(0, 40, 200, widget->inherits("QAbstractScrollArea") ? 80 : 23);
        window.resize(220, 140);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        const QColor around = window.palette().color(QPalette::Window);

        other->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage unfocused = widget->grab().toImage();
        widget->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QImage focused = widget->grab().toImage();
        // Unfocused, no frame looks like the ring, the default button's neither.
        QVERIFY(!EdgeHasRingColour(unfocused));
        const int ring = RingPixels(unfocused, focused);
        QVERIFY2(ring >= 2 * widget->height(), qPrintable(QString::number(ring)));
        QVERIFY(Contrast(TAccessibleStyle::FocusRing, around) >= 3);
        QVERIFY(Contrast(TAccessibleStyle::FocusRing, widget->palette().color(QPalette::Base)) >=
                3);
    }
};

QTEST_MAIN(AccessibleStyleTest)
#include "AccessibleStyleTest.moc"
