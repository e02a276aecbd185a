// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/profile/ProfileDocument.h"

#include <QAbstractListModel>
#include <cstdint>

namespace tessivar {

// The rows of the profile list, read straight from the document's profiles:
// row i is the stored list text of the profile at index i. The document tells
// it of each row that comes or goes, and it tells the view.
class TProfileListModel : public QAbstractListModel, public TProfileRows {
    Q_OBJECT
public:
    TProfileListModel(TProfileDocument& document, QObject* parent);
    ~TProfileListModel() override;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void BeginInsert(std::int16_t index) override;
    void EndInsert() override;
    void BeginRemove(std::int16_t index) override;
    void EndRemove() override;

private:
    TProfileDocument& Document;
};

} // namespace tessivar
