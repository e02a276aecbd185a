// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/widgets/TextFit.h"

#include "gui/text/Translations.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <vector>

namespace tessivar {
namespace {

// What a group box's title takes beside its text, at both ends.
constexpr int GroupTitleMargin = 8;

QString ShownText(const QAbstractButton& button) {
    const QString text = button.text().isEmpty() ? button.accessibleName() : button.text();
    QString shown = text;
    shown.remove(QLatin1Char('&'));
    return shown;
}

// The rectangle a button's style gives its text and indicator, at its size.
QRect ButtonContents(const QAbstractButton& button) {
    if (const auto* push = qobject_cast<const QPushButton*>(&button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.rect = push->rect();
        return push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    const QStyle::SubElement contents = qobject_cast<const QCheckBox*>(&button) != nullptr
                                            ? QStyle::SE_CheckBoxContents
                                            : QStyle::SE_RadioButtonContents;
    return button.style()->subElementRect(contents, &option, &button);
}

QSize Shortfall(int needWidth, int needHeight, QSize has) {
    return {std::max(0, needWidth - has.width()), std::max(0, needHeight - has.height())};
}

QSize LabelShortfall(const QLabel& label) {
    if (label.text().isEmpty() || label.pixmap().isNull() == false) {
        return {};
    }
    const QRect contents = label.contentsRect();
    const QFontMetrics metrics = label.fontMetrics();
    if (label.wordWrap()) {
        const QRect needed = metrics.boundingRect(
            QRect(0, 0, contents.width(), 100000),
            static_cast<int>(label.alignment()) | Qt::TextWordWrap, label.text());
        return Shortfall(needed.width(), needed.height(), contents.size());
    }
    const QRect needed = metrics.boundingRect(QRect(0, 0, 100000, 100000),
                                              static_cast<int>(label.alignment()), label.text());
    return Shortfall(needed.width(), needed.height(), contents.size());
}

} // namespace

QSize TextShortfall(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return LabelShortfall(*label);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        const QString text = ShownText(*button);
        if (text.isEmpty()) {
            return {};
        }
        // A radio button's contents begin after its indicator.
        const QRect contents = ButtonContents(*button);
        const QRect needed = button->fontMetrics().boundingRect(
            QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::TextShowMnemonic, text);
        return Shortfall(needed.width(), needed.height(), contents.size());
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) {
        const QFontMetrics metrics = box->fontMetrics();
        return Shortfall(metrics.horizontalAdvance(box->title()) + 2 * GroupTitleMargin, 0,
                         box->size());
    }
    return {};
}

namespace {

bool RowsOverlap(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

bool ColumnsOverlap(const QRect& a, const QRect& b) {
    return a.left() <= b.right() && b.left() <= a.right();
}

// Grows `grown` by `shortfall` and moves along what stands right of its old
// right edge in its rows, and below its old bottom in its columns.
void Grow(std::vector<QWidget*>& children, QWidget& grown, QSize shortfall) {
    const QRect before = grown.geometry();
    for (QWidget* other : children) {
        if (other == &grown || qobject_cast<QGroupBox*>(other) != nullptr) {
            continue;
        }
        const QRect place = other->geometry();
        QPoint by;
        if (shortfall.width() > 0 && RowsOverlap(place, before) && place.left() > before.right()) {
            by.rx() = shortfall.width();
        }
        if (shortfall.height() > 0 && ColumnsOverlap(place, before) &&
            place.top() > before.bottom()) {
            by.ry() = shortfall.height();
        }
        other->move(place.topLeft() + by);
    }
    grown.resize(before.size() + shortfall);
}

} // namespace

QSize FitChildrenToTexts(QWidget& container, QSize original) {
    if (!TranslationInUse()) {
        return original;
    }
    std::vector<QWidget*> children;
    for (QObject* object : container.children()) {
        if (auto* child = qobject_cast<QWidget*>(object); child != nullptr && !child->isWindow()) {
            children.push_back(child);
        }
    }
    // What each group box held, and with what margin at its right and bottom.
    struct THeld {
        QGroupBox* Box;
        std::vector<QWidget*> Inside;
        int RightMargin, BottomMargin;
    };
    std::vector<THeld> boxes;
    for (QWidget* child : children) {
        auto* box = qobject_cast<QGroupBox*>(child);
        if (box == nullptr) {
            continue;
        }
        THeld held{box, {}, 0, 0};
        int right = box->geometry().left();
        int bottom = box->geometry().top();
        for (QWidget* other : children) {
            if (other != box && box->geometry().contains(other->geometry())) {
                held.Inside.push_back(other);
                right = std::max(right, other->geometry().right());
                bottom = std::max(bottom, other->geometry().bottom());
            }
        }
        held.RightMargin = box->geometry().right() - right;
        held.BottomMargin = box->geometry().bottom() - bottom;
        boxes.push_back(held);
    }
    int right = 0;
    int bottom = 0;
    for (QWidget* child : children) {
        right = std::max(right, child->geometry().right());
        bottom = std::max(bottom, child->geometry().bottom());
    }
    const int rightMargin = std::max(0, original.width() - 1 - right);
    const int bottomMargin = std::max(0, original.height() - 1 - bottom);

    for (QWidget* child : children) {
        if (qobject_cast<QGroupBox*>(child) == nullptr) {
            if (const QSize shortfall = TextShortfall(*child); !shortfall.isNull()) {
                Grow(children, *child, shortfall);
            }
        }
    }
    for (THeld& held : boxes) {
        QRect place = held.Box->geometry();
        for (QWidget* inside : held.Inside) {
            place.setRight(std::max(place.right(), inside->geometry().right() + held.RightMargin));
            place.setBottom(
                std::max(place.bottom(), inside->geometry().bottom() + held.BottomMargin));
        }
        held.Box->setGeometry(place);
        if (const QSize shortfall = TextShortfall(*held.Box); !shortfall.isNull()) {
            Grow(children, *held.Box, shortfall);
        }
    }
    QSize needed = original;
    for (QWidget* child : children) {
        needed = needed.expandedTo(QSize(child->geometry().right() + 1 + rightMargin,
                                         child->geometry().bottom() + 1 + bottomMargin));
    }
    return needed;
}

} // namespace tessivar
