// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/window/ProfileListModel.h"

#include "core/profile/FieldText.h"
#include "gui/text/Translated.h"

namespace tessivar {

// Answers a Qt view's questions about rows, text and flags from the document at the moment of
// asking, so no copy can fall out of step. The document must outlive the model, which registers as
// its row watcher here and withdraws in the destructor.
TProfileListModel::TProfileListModel(TProfileDocument& document, QObject* parent)
    : QAbstractListModel(parent), Document(document) {
    Document.WatchRows(this);
}

TProfileListModel::~TProfileListModel() {
    Document.WatchRows(nullptr);
}

int TProfileListModel::rowCount(const QModelIndex& parent) const {
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : Document.Profiles().ProfileCount();
}

QVariant TProfileListModel::data(const QModelIndex& index, int role) const {
    // Checks the row against rowCount too, so ProfileAt is never asked for a row past the end.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole) {
        return {};
    }
    const TProfile& profile = Document.Profiles().ProfileAt(static_cast<std::int16_t>(index.row()));
    return Translated(ListTextPhrase(profile.Data));
}

Qt::ItemFlags TProfileListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

void TProfileListModel::BeginInsert(std::int16_t index) {
    // First and last are inclusive, so (3, 3) announces one row.
    beginInsertRows({}, index, index);
}

void TProfileListModel::EndInsert() {
    endInsertRows();
}

void TProfileListModel::BeginRemove(std::int16_t index) {
    beginRemoveRows({}, index, index);
}

void TProfileListModel::EndRemove() {
    endRemoveRows();
}

} // namespace tessivar
