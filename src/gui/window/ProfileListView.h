// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QListView>

namespace tessivar {

// The profile list: one row selected at most, and once the user has selected
// one, a click or key can move the selection but not take it away. Only the
// user selects: where the program or the view itself moves the current row,
// after a removal say, nothing is selected.
class TProfileListView : public QListView {
    Q_OBJECT
public:
    explicit TProfileListView(QWidget* parent);

    // Makes the row the keyboard's place without selecting it. Through the
    // view, so that the view keeps it when it next takes the focus.
    void SetCurrentRowUnselected(const QModelIndex& row);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

} // namespace tessivar
