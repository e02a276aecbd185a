// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/ProfileListView.h"

namespace tessivar {

TProfileListView::TProfileListView(QWidget* parent) : QListView(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Every row is one line in one font; this keeps a long list quick to lay out.
    setUniformItemSizes(true);
}

void TProfileListView::SetCurrentRowUnselected(const QModelIndex& row) {
    setCurrentIndex(row);
    scrollTo(row);
}

QItemSelectionModel::SelectionFlags TProfileListView::selectionCommand(const QModelIndex& index,
                                                                       const QEvent* event) const {
    if (event == nullptr) {
        return QItemSelectionModel::NoUpdate;
    }
    const QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
    if (command.testFlag(QItemSelectionModel::Deselect)) {
        return QItemSelectionModel::NoUpdate;
    }
    return command;
}

} // namespace tessivar
