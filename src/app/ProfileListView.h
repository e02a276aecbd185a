#pragma once

#include <QListView>

namespace tessivar {

// The profile list: one row selected at most, and once the user has selected
// one, a click or key can move the selection but not take it away.
class TProfileListView : public QListView {
    Q_OBJECT
public:
    explicit TProfileListView(QWidget* parent);

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};

} // namespace tessivar
