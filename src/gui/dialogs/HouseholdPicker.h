// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>
#include <QStringList>
#include <cstddef>
#include <optional>
#include <vector>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace tessivar {

class TReadingAnnouncer;

// Which profiles make a household: every list text with a tick box, the
// selected one ticked. OK is on while the ticks are within a household's
// size; a tick beyond the most is taken back and said so.
class THouseholdPicker : public QDialog {
    Q_OBJECT

public:
    THouseholdPicker(QWidget& parent, const QWidget& ownerClientArea, const QStringList& listTexts,
                     std::optional<int> selected);

    // The ticked rows, in list order.
    std::vector<std::size_t> Members() const;

private:
    void TickChanged(QListWidgetItem* item);

    QListWidget* List = nullptr;
    QLabel* LimitLine = nullptr;
    QPushButton* Ok = nullptr;
    TReadingAnnouncer* Announcer = nullptr;
};

} // namespace tessivar
