// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/HouseholdPicker.h"

#include "core/layout/DialogTemplates.h"
#include "core/report/Household.h"
#include "gui/dialogs/ReadingAnnouncer.h"
#include "gui/dialogs/ReportControls.h"
#include "gui/text/Translated.h"
#include "gui/widgets/FittingRows.h"
#include "gui/widgets/TemplateLayout.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPoint>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

namespace tessivar {
namespace {

// Qt's AT-SPI bridge does not pass a list row's tick on, so the row's
// description says it.
void DescribeTick(QListWidgetItem& item) {
    // The description is a copy of the tick's state, not a live view of it, so this has to run
    // again after each change of the tick.
    item.setData(Qt::AccessibleDescriptionRole,
                 Translated(HouseholdTickText(item.checkState() == Qt::Checked)));
}

} // namespace

// The rows are filled and ticked before itemChanged is connected, so TickChanged does not run for
// any of them. The pairs and the OK button are therefore set by hand once the list is complete.
THouseholdPicker::THouseholdPicker(QWidget& parent, const QWidget& ownerClientArea,
                                   const QStringList& listTexts, std::optional<int> selected)
    : QDialog(&parent) {
    ApplyDialogTemplate(*this, HouseholdPickerDialogTemplate, ownerClientArea);
    auto* prompt = static_cast<QLabel*>(
        CreateStandardControl(HouseholdPickerDialogTemplate.Control(HouseholdPromptId), *this));
    prompt->setText(Translated(HouseholdPickerPrompt()));
    List = static_cast<QListWidget*>(
        CreateStandardControl(HouseholdPickerDialogTemplate.Control(HouseholdMemberListId), *this));
    List->setObjectName(QStringLiteral("MemberList"));
    new TFittingRows(*List);
    prompt->setBuddy(List);
    LimitLine = static_cast<QLabel*>(
        CreateStandardControl(HouseholdPickerDialogTemplate.Control(HouseholdLimitLineId), *this));
    LimitLine->setObjectName(QStringLiteral("LimitLine"));
    auto* sharedLabel = static_cast<QLabel*>(CreateStandardControl(
        HouseholdPickerDialogTemplate.Control(HouseholdSharedLabelId), *this));
    SharedBox = static_cast<QComboBox*>(
        CreateStandardControl(HouseholdPickerDialogTemplate.Control(HouseholdSharedId), *this));
    SharedBox->setObjectName(QStringLiteral("SharedBedroomBox"));
    sharedLabel->setBuddy(SharedBox);
    Ok = CreateOkButton(HouseholdPickerDialogTemplate, *this);
    auto* cancel = static_cast<QPushButton*>(
        CreateStandardControl(HouseholdPickerDialogTemplate.Control(CancelId), *this));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    Announcer = new TReadingAnnouncer(*this);

    for (int row = 0; row < listTexts.size(); ++row) {
        auto* item = new QListWidgetItem(listTexts[row], List);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An empty `selected` equals no row, so every box then starts unticked.
        item->setCheckState(row == selected ? Qt::Checked : Qt::Unchecked);
        DescribeTick(*item);
    }
    // Without a selected profile the keyboard starts on the first row.
    List->setCurrentRow(selected.value_or(0));
    OfferPairs();
    Ok->setEnabled(HouseholdSizeFits(Members().size()));
    connect(List, &QListWidget::itemChanged, this, &THouseholdPicker::TickChanged);
    List->setFocus(Qt::OtherFocusReason);
}

// Reads the ticks afresh at each call, so there is no second list to keep in step. Row numbers
// come out ascending: ticks on rows 4, 1 and 3 give {1, 3, 4}.
std::vector<std::size_t> THouseholdPicker::Members() const {
    std::vector<std::size_t> members;
    for (int row = 0; row < List->count(); ++row) {
        if (List->item(row)->checkState() == Qt::Checked) {
            members.push_back(static_cast<std::size_t>(row));
        }
    }
    return members;
}

void THouseholdPicker::TickChanged(QListWidgetItem* item) {
    // The new tick is already counted when the signal arrives, so one is taken off to ask whether
    // the household was full before it. The item itself is ticked, so the count is at least 1 and
    // the subtraction cannot wrap.
    if (item->checkState() == Qt::Checked && HouseholdIsFull(Members().size() - 1)) {
        const QString limit = Translated(HouseholdLimitText());
        LimitLine->setText(limit);
        Announcer->Announce(limit);
        // Taking the tick back calls this again, with the count within the limit.
        item->setCheckState(Qt::Unchecked);
        // The nested call has already refreshed the pairs and the OK button.
        return;
    }
    {
        // The description is no tick of its own.
        const QSignalBlocker quiet(List);
        DescribeTick(*item);
    }
    // After a refused tick the count is still at the limit, so the message stays; it goes once a
    // row is unticked.
    if (!HouseholdIsFull(Members().size())) {
        LimitLine->clear();
    }
    OfferPairs();
    Ok->setEnabled(HouseholdSizeFits(Members().size()));
}

void THouseholdPicker::OfferPairs() {
    // Read before clear(), which drops the current entry and its data.
    const QVariant kept = SharedBox->currentData();
    const std::vector<std::size_t> members = Members();
    SharedBox->clear();
    // This entry carries no data; SharedBedroom() takes an invalid value to mean that nobody
    // shares.
    SharedBox->addItem(tr("No one"));
    // Each pair appears once, lower row first: rows 1, 3 and 4 give (1, 3), (1, 4) and (3, 4). The
    // fixed order lets a kept pair be found again by its value.
    for (std::size_t first = 0; first < members.size(); ++first) {
        for (std::size_t second = first + 1; second < members.size(); ++second) {
            // The entry holds list rows, not places among the ticked, because a row keeps its
            // number when other ticks come and go.
            const int a = static_cast<int>(members[first]);
            const int b = static_cast<int>(members[second]);
            //: Two profiles who share a bedroom.
            SharedBox->addItem(tr("%1 and %2").arg(List->item(a)->text(), List->item(b)->text()),
                               QPoint(a, b));
        }
    }
    // findData gives -1 when one of the kept two is no longer ticked; max turns that into 0, the
    // "No one" entry.
    SharedBox->setCurrentIndex(kept.isValid() ? std::max(0, SharedBox->findData(kept)) : 0);
    // The list texts run long; the list that drops down shows them whole.
    SharedBox->view()->setMinimumWidth(SharedBox->view()->sizeHintForColumn(0));
}

// Turns the stored rows into places among Members(): with rows 1, 3 and 4 ticked, the pair (3, 4)
// becomes places 1 and 2.
std::optional<TSharedBedroom> THouseholdPicker::SharedBedroom() const {
    const QVariant pair = SharedBox->currentData();
    if (!pair.isValid()) {
        return std::nullopt;
    }
    const std::vector<std::size_t> members = Members();
    // The pairs are rebuilt whenever the ticks change, so the row is found; a row that was not
    // ticked would come out as members.size().
    const auto placeOf = [&members](int row) {
        return static_cast<std::size_t>(
            std::find(members.begin(), members.end(), static_cast<std::size_t>(row)) -
            members.begin());
    };
    return TSharedBedroom{placeOf(pair.toPoint().x()), placeOf(pair.toPoint().y())};
}

} // namespace tessivar
