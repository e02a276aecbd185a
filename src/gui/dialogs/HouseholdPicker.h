// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/report/HouseholdAnswer.h"

#include <QDialog>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tessivar {

class TReadingAnnouncer;

// Which profiles make a household: every list text with a tick box, the
// selected one ticked. OK is on while the ticks are within a household's
// size; a tick beyond the most is taken back and said so. Two of the ticked
// may be chosen as sharing a bedroom.
class THouseholdPicker : public QDialog {
    Q_OBJECT

public:
    THouseholdPicker(QWidget& parent, const QWidget& ownerClientArea, const QStringList& listTexts,
                     std::optional<int> selected);

    // The ticked rows, in list order.
    std::vector<std::size_t> Members() const;
    // The two who share a bedroom, by their place among Members().
    std::optional<TSharedBedroom> SharedBedroom() const;

private:
    void TickChanged(QListWidgetItem* item);
    // Every pair of the ticked, the chosen one kept while both stay ticked.
    void OfferPairs();

    QListWidget* List = nullptr;
    QLabel* LimitLine = nullptr;
    QComboBox* SharedBox = nullptr;
    QPushButton* Ok = nullptr;
    TReadingAnnouncer* Announcer = nullptr;
};

} // namespace tessivar
