// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "profile/ProfileCollection.h"

#include <QAbstractListModel>
#include <cstdint>
#include <memory>

namespace tessivar {

// The rows of the profile list, read straight from the collection: row i is
// the stored list text of the profile at index i. Changes to the collection go
// through this model so the view hears of each row.
class TProfileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    TProfileListModel(TProfileCollection& profiles, QObject* parent);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    TAddResult AddProfile(std::unique_ptr<TProfile> profile);
    void RemoveProfileAt(std::int16_t index);

private:
    TProfileCollection& Profiles;
};

} // namespace tessivar
