// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ProfileListModel.h"

#include "profile/FieldText.h"
#include "ui/Cp1252.h"

namespace tessivar {

// Shows a profile collection to Qt's views without owning it or keeping a copy of its rows, so the
// collection must outlive the model. Reads go straight to the collection, and a row's insertion or
// removal is announced to the views around the change itself.
TProfileListModel::TProfileListModel(TProfileCollection& profiles, QObject* parent)
    : QAbstractListModel(parent), Profiles(profiles) {}

int TProfileListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : Profiles.ProfileCount();
}

QVariant TProfileListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole) {
        return {};
    }
    // checkIndex has already held the row against rowCount, so it is below the profile count here.
    const TProfile& profile = Profiles.ProfileAt(static_cast<std::int16_t>(index.row()));
    return DecodeCp1252(FieldText(profile.Data.ListText));
}

Qt::ItemFlags TProfileListModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}

TAddResult TProfileListModel::AddProfile(std::unique_ptr<TProfile> profile) {
    // beginInsertRows needs the row before the collection changes, so the place is asked for
    // first. With place 2, the new profile becomes row 2 and the old row 2 becomes row 3.
    const TAddResult place = Profiles.PlaceFor(ProfileKey(*profile));
    if (!place.Stored) {
        // No row is announced for a refused profile; the collection's own result tells the caller
        // why.
        return Profiles.AddProfile(std::move(profile));
    }
    beginInsertRows({}, place.Index, place.Index);
    const TAddResult added = Profiles.AddProfile(std::move(profile));
    endInsertRows();
    return added;
}

void TProfileListModel::RemoveProfileAt(std::int16_t index) {
    beginRemoveRows({}, index, index);
    Profiles.RemoveProfileAt(index);
    endRemoveRows();
}

} // namespace tessivar
