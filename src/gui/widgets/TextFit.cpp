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

// The rectangle a button's style leaves its text, at its size: a radio
// button's begins after its indicator.
QRect ButtonContents(const QAbstractButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.rect = button.rect();
    QStyle::SubElement contents = QStyle::SE_RadioButtonContents;
    if (qobject_cast<const QPushButton*>(&button) != nullptr) {
        contents = QStyle::SE_PushButtonContents;
    } else if (qobject_cast<const QCheckBox*>(&button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    }
    return button.style()->subElementRect(contents, &option, &button);
}

QSize Shortfall(int needWidth, int needHeight, QSize has) {
    return {std::max(0, needWidth - has.width()), std::max(0, needHeight - has.height())};
}

QSize LabelShortfall(const QLabel& label) {
    if (label.text().isEmpty() || !label.pixmap().isNull()) {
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

// How much wider and taller a child's rectangle must be for its text: a
// label's, a button's, a group box's title. A command button that is off
// shows no caption; its accessible name holds the words it shows when on.
QSize TextShortfall(const QWidget& widget) {
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        return LabelShortfall(*label);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) {
        const QString text = ShownText(*button);
        if (text.isEmpty()) {
            return {};
        }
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

bool RowsOverlap(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// Widens `grown` by `by` and moves along what stands right of it in its rows.
void Widen(const std::vector<QWidget*>& children, QWidget& grown, int by) {
    const QRect before = grown.geometry();
    for (QWidget* other : children) {
        const QRect place = other->geometry();
        if (other != &grown && qobject_cast<QGroupBox*>(other) == nullptr &&
            RowsOverlap(place, before) && place.left() > before.right()) {
            other->move(place.topLeft() + QPoint(by, 0));
        }
    }
    grown.resize(before.width() + by, before.height());
}

// Makes each child as tall as its text needs; a row that grows moves every row
// below it down by as much as its tallest growth, so that rows stay level.
void Heighten(const std::vector<QWidget*>& children) {
    struct TTaller {
        std::size_t Index;
        QRect Before;
        int By;
    };
    std::vector<TTaller> taller;
    for (std::size_t index = 0; index < children.size(); ++index) {
        QWidget& child = *children[index];
        if (qobject_cast<QGroupBox*>(&child) == nullptr) {
            if (const int by = TextShortfall(child).height(); by > 0) {
                taller.push_back({index, child.geometry(), by});
            }
        }
    }
    std::vector<QRect> places;
    for (QWidget* child : children) {
        places.push_back(child->geometry());
    }
    for (std::size_t index = 0; index < children.size(); ++index) {
        const QRect place = places[index];
        // The rows above, each counted once at its tallest growth.
        std::vector<TTaller> rows;
        for (const TTaller& grower : taller) {
            if (grower.Before.bottom() >= place.top()) {
                continue;
            }
            const auto row = std::find_if(rows.begin(), rows.end(), [&grower](const TTaller& r) {
                return RowsOverlap(r.Before, grower.Before);
            });
            if (row == rows.end()) {
                rows.push_back(grower);
            } else {
                row->Before = row->Before.united(grower.Before);
                row->By = std::max(row->By, grower.By);
            }
        }
        int drop = 0;
        for (const TTaller& row : rows) {
            drop += row.By;
        }
        int grow = 0;
        for (const TTaller& grower : taller) {
            grow = grower.Index == index ? grower.By : grow;
        }
        children[index]->setGeometry(place.translated(0, drop).adjusted(0, 0, 0, grow));
    }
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

    // Widths first, then heights: a wrapped text needs the fewer lines the wider it is.
    for (QWidget* child : children) {
        if (qobject_cast<QGroupBox*>(child) == nullptr) {
            if (const int by = TextShortfall(*child).width(); by > 0) {
                Widen(children, *child, by);
            }
        }
    }
    Heighten(children);
    for (THeld& held : boxes) {
        QRect place = held.Box->geometry();
        for (QWidget* inside : held.Inside) {
            place.setRight(std::max(place.right(), inside->geometry().right() + held.RightMargin));
            place.setBottom(
                std::max(place.bottom(), inside->geometry().bottom() + held.BottomMargin));
        }
        held.Box->setGeometry(place);
        if (const int by = TextShortfall(*held.Box).width(); by > 0) {
            Widen(children, *held.Box, by);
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
