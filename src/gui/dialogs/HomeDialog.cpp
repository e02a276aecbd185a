// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/HomeDialog.h"

#include "core/arithmetic/HouseFacing.h"
#include "core/arithmetic/PlanTurn.h"
#include "gui/dialogs/NoticeLine.h"
#include "gui/dialogs/PlanView.h"
#include "gui/dialogs/ReportControls.h"
#include "gui/paper/PlanImage.h"
#include "gui/paper/ReadingOutput.h"
#include "gui/text/FileErrorText.h"
#include "gui/text/Translated.h"
#include "gui/widgets/ModalResult.h"

#include <QAccessible>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessivar {
namespace {

// The plan's sides, in the order of TPlanSide.
QStringList SideNames() {
    return {THomeDialog::tr("top"), THomeDialog::tr("right"), THomeDialog::tr("bottom"),
            THomeDialog::tr("left")};
}

int SideIndexOf(double doorDegrees) {
    return static_cast<int>(std::lround(WithinTurn(doorDegrees) / 90.0)) % 4;
}

QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void Tell(QWidget& parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, THomeDialog::tr("Home Reading"), text, QMessageBox::Ok,
                    &parent);
    ExecModal(box);
}

} // namespace

// Keeps a reference to `homes`, which must outlive the dialog, but owns its list of people. The
// controls have to exist before ShowHomes fills them. The dialog opens on the first stored home,
// or on an empty form when there is none.
THomeDialog::THomeDialog(QWidget& parent, THomesDocument& homes, std::vector<TProfileRecord> people,
                         bool fromStartOfSpring)
    : QDialog(&parent), Homes(homes), People(std::move(people)),
      FromStartOfSpring(fromStartOfSpring) {
    setObjectName(QStringLiteral("HomeDialog"));
    setWindowTitle(tr("Home Reading"));
    CreateControls();
    ShowHomes(Homes.Homes().empty() ? std::nullopt : std::optional<std::size_t>(0));
}

// Creates the widgets first, then the tab order and the connections, which need them all. No home
// is loaded here; the constructor does that afterwards, so the signals are already live when the
// form is first filled.
void THomeDialog::CreateControls() {
    auto* homesBox = new QVBoxLayout;
    auto* homesLabel = new QLabel(tr("&Homes:"), this);
    HomesList = new QListWidget(this);
    HomesList->setObjectName(QStringLiteral("HomesList"));
    HomesList->setAccessibleName(tr("Homes"));
    homesLabel->setBuddy(HomesList);
    auto* newButton = new QPushButton(tr("&New Home"), this);
    newButton->setObjectName(QStringLiteral("NewHomeButton"));
    RemoveButton = new QPushButton(tr("&Remove Home"), this);
    RemoveButton->setObjectName(QStringLiteral("RemoveHomeButton"));
    homesBox->addWidget(homesLabel);
    homesBox->addWidget(HomesList, 1);
    homesBox->addWidget(newButton);
    homesBox->addWidget(RemoveButton);

    auto* form = new QFormLayout;
    NameEdit = new QLineEdit(this);
    NameEdit->setObjectName(QStringLiteral("HomeNameEdit"));
    // Counts UTF-16 units, while SaveHome holds the same limit against UTF-8 bytes. A name with
    // accents or Chinese characters can therefore fit the field and still be refused on saving.
    NameEdit->setMaxLength(static_cast<int>(HomeNameLimit));
    form->addRow(tr("&Name:"), NameEdit);
    FacingEdit = new QLineEdit(this);
    FacingEdit->setObjectName(QStringLiteral("FacingEdit"));
    FacingEdit->setPlaceholderText(tr("0 to 359.9"));
    FacingEdit->setAccessibleDescription(
        tr("The compass bearing of the main door, standing inside it and looking out, in "
           "degrees"));
    form->addRow(tr("Main door &faces (degrees):"), FacingEdit);
    auto* planRow = new QHBoxLayout;
    auto* choosePlan = new QPushButton(tr("&Plan\u2026"), this);
    choosePlan->setObjectName(QStringLiteral("PlanButton"));
    auto* clearPlan = new QPushButton(tr("N&o Plan"), this);
    clearPlan->setObjectName(QStringLiteral("NoPlanButton"));
    DoorSideBox = new QComboBox(this);
    DoorSideBox->setObjectName(QStringLiteral("DoorSideBox"));
    DoorSideBox->addItems(SideNames());
    auto* doorLabel = new QLabel(tr("&Door on the plan's side:"), this);
    doorLabel->setBuddy(DoorSideBox);
    planRow->addWidget(choosePlan);
    planRow->addWidget(clearPlan);
    planRow->addWidget(doorLabel);
    planRow->addWidget(DoorSideBox);
    planRow->addStretch(1);
    form->addRow(planRow);
    PlanNote = new QLabel(this);
    PlanNote->setObjectName(QStringLiteral("PlanNote"));
    PlanNote->setWordWrap(true);
    form->addRow(PlanNote);
    SaveButton = new QPushButton(tr("&Save Home"), this);
    SaveButton->setObjectName(QStringLiteral("SaveHomeButton"));
    form->addRow(SaveButton);

    auto* top = new QHBoxLayout;
    top->addLayout(homesBox, 1);
    top->addLayout(form, 3);

    View = new TPlanView(this);
    SectorList = new QListWidget(this);
    SectorList->setObjectName(QStringLiteral("SectorList"));
    SectorList->setAccessibleName(tr("Sectors"));
    SectorList->setWordWrap(true);
    auto* middle = new QHBoxLayout;
    middle->addWidget(View, 3);
    middle->addWidget(SectorList, 2);

    DetailsBox = new QPlainTextEdit(this);
    DetailsBox->setObjectName(QStringLiteral("DetailsBox"));
    DetailsBox->setAccessibleName(tr("Reading"));
    DetailsBox->setReadOnly(true);
    DetailsBox->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    // Caps the box at about eight lines, so that spare height goes to the plan and the sectors;
    // longer readings scroll.
    DetailsBox->setMaximumHeight(fontMetrics().lineSpacing() * 8);

    auto* buttons = new QHBoxLayout;
    auto* ok = new QPushButton(tr("OK"), this);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    // As the other readings have them; the layout places them.
    const TOutputButtons output = CreateOutputButtons(*this, *ok, {}, {});
    PrintButton = output.Print;
    PdfButton = output.SavePdf;
    buttons->addWidget(PrintButton);
    buttons->addWidget(PdfButton);
    buttons->addStretch(1);
    buttons->addWidget(ok);

    // Where a PDF went, once one is written; a screen reader hears it.
    SavedLine = new QLabel(this);
    SavedLine->setObjectName(QStringLiteral("SavedLine"));
    SavedLine->setTextFormat(Qt::PlainText);
    SavedLine->setWordWrap(true);
    SavedLine->hide();

    auto* all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(middle, 1);
    all->addWidget(DetailsBox);
    all->addLayout(buttons);
    all->addWidget(SavedLine);
    resize(900, 760);

    // The tab order follows the layout: homes, form, plan, sectors, lines, buttons.
    const QWidget* const order[] = {HomesList,  newButton,  RemoveButton, NameEdit,   FacingEdit,
                                    choosePlan, clearPlan,  DoorSideBox,  SaveButton, View,
                                    SectorList, DetailsBox, PrintButton,  PdfButton,  ok};
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // Links each widget to the one after it, so a control added to the dialog needs its place
        // in the array to be reached in the order of the layout.
        setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
    }

    // This signal also fires when code changes the row, which is why ShowHomes and StartNewHome
    // block the list's signals while they work on it.
    connect(HomesList, &QListWidget::currentRowChanged, this, &THomeDialog::SelectHome);
    connect(newButton, &QPushButton::clicked, this, &THomeDialog::StartNewHome);
    connect(RemoveButton, &QPushButton::clicked, this, &THomeDialog::RemoveHome);
    connect(choosePlan, &QPushButton::clicked, this, &THomeDialog::ChoosePlan);
    connect(clearPlan, &QPushButton::clicked, this, &THomeDialog::ClearPlan);
    connect(SaveButton, &QPushButton::clicked, this, &THomeDialog::SaveHome);
    // Closing stores nothing: what was typed reaches the document only through SaveHome.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // The reading follows each change of the text, so code that fills several fields at once
    // blocks these signals and recomposes once at the end.
    connect(FacingEdit, &QLineEdit::textChanged, this, &THomeDialog::Recompose);
    connect(NameEdit, &QLineEdit::textChanged, this, &THomeDialog::Recompose);
    // `activated` comes only from the user's choice, not from setCurrentIndex, so Recompose can
    // set the box without ending up here again. The view's placement is taken first, so that its
    // centre and turn stay and only the door's side changes.
    connect(DoorSideBox, &QComboBox::activated, this, [this](int side) {
        Placement = View->Placement();
        Placement.DoorDegrees = DoorDegreesOfSide(static_cast<TPlanSide>(side));
        Recompose();
    });
    // The view may report a door angle between two sides. Placement keeps the exact angle, and the
    // box shows the nearest side: 100 degrees reads as "right".
    connect(View, &TPlanView::PlacementChanged, this, [this] {
        Placement = View->Placement();
        DoorSideBox->setCurrentIndex(SideIndexOf(Placement.DoorDegrees));
        Recompose();
    });
    // Prints the reading now on show, saved or not, with the plan only if there is one. The file
    // name that comes back, if any, goes to ShowSaved.
    connect(PrintButton, &QPushButton::clicked, this, [this] {
        if (Shown) {
            ShowSaved(
                PrintHome(*this, *Shown, {Plan.isNull() ? nullptr : &Plan, Placement, nullptr}));
        }
    });
    connect(PdfButton, &QPushButton::clicked, this, [this] {
        if (Shown) {
            ShowSaved(SaveHomeAsPdf(*this, *Shown,
                                    {Plan.isNull() ? nullptr : &Plan, Placement, nullptr}));
        }
    });
}

// Rebuilds the list from the document, then loads the home at `select`, or starts a new one for
// none. With the signals blocked, clearing and refilling the list cannot load homes on the way;
// SelectHome is called by hand instead, exactly once. `select` must be a valid index into the
// document's homes.
void THomeDialog::ShowHomes(std::optional<std::size_t> select) {
    const QSignalBlocker quiet(HomesList);
    HomesList->clear();
    for (const THome& home : Homes.Homes()) {
        HomesList->addItem(Utf8(home.Name));
    }
    if (select) {
        HomesList->setCurrentRow(static_cast<int>(*select));
        SelectHome(static_cast<int>(*select));
    } else {
        StartNewHome();
    }
}

// Loads a stored home into the form and makes it the one SaveHome replaces and RemoveHome removes.
// Edits to the previous home that were not saved are dropped.
void THomeDialog::SelectHome(int row) {
    // The list reports row -1 when no item is current; the form then stays as it is.
    if (row < 0 || static_cast<std::size_t>(row) >= Homes.Homes().size()) {
        return;
    }
    const THome& home = Homes.Homes()[static_cast<std::size_t>(row)];
    Editing = static_cast<std::size_t>(row);
    Placement = home.Placement;
    // StoredPlan is the name of the copy the home already has, and ChosenPlan a file picked since
    // and not yet copied. Clearing ChosenPlan keeps a file picked for one home from being copied
    // for another.
    StoredPlan = home.Plan;
    ChosenPlan.reset();
    Plan = QImage();
    ShowPlanNote({});
    if (!home.Plan.empty()) {
        // A plan that cannot be loaded leaves the image null and its reason in the note; the
        // reading itself is still composed, without a plan under it.
        const TResult<QImage> plan = LoadPlanImage(Homes.PlanPath(home));
        Plan = plan ? *plan : QImage();
        ShowPlanNote(plan ? QString() : Translated(plan.Failure().What));
    }
    // Without these, setting the name would compose a reading from the new name and the previous
    // home's bearing. Recompose runs once below, when both fields are filled.
    const QSignalBlocker quietName(NameEdit);
    const QSignalBlocker quietFacing(FacingEdit);
    NameEdit->setText(Utf8(home.Name));
    FacingEdit->setText(QString::fromStdString(BearingText(home.FacingTenths)));
    RemoveButton->setEnabled(true);
    Recompose();
}

// Empties the form for a home not yet stored. With Editing unset, SaveHome adds a home instead of
// replacing one, and there is nothing to remove. The door starts at the plan's bottom side.
void THomeDialog::StartNewHome() {
    const QSignalBlocker quiet(HomesList);
    HomesList->setCurrentRow(-1);
    Editing.reset();
    Placement = {};
    Placement.DoorDegrees = DoorDegreesOfSide(TPlanSide::Bottom);
    StoredPlan.clear();
    ChosenPlan.reset();
    Plan = QImage();
    ShowPlanNote({});
    // Clearing a field that held text runs Recompose at once, so the placement and the plan are
    // reset before this.
    NameEdit->clear();
    FacingEdit->clear();
    RemoveButton->setEnabled(false);
    Recompose();
    NameEdit->setFocus(Qt::OtherFocusReason);
}

void THomeDialog::ChoosePlan() {
    QFileDialog chooser(this, tr("Choose a Floor Plan"), QString(),
                        tr("Floor plans (*.png *.jpg *.jpeg *.pdf *.PNG *.JPG *.JPEG *.PDF)"));
    chooser.setObjectName(QStringLiteral("PlanFileDialog"));
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    if (ExecModal(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty()) {
        return;
    }
    // encodeName gives the name in the file system's own encoding, so that a path with characters
    // beyond ASCII still leads to the chosen file.
    const std::filesystem::path file =
        QFile::encodeName(chooser.selectedFiles().front()).toStdString();
    const TResult<QImage> plan = LoadPlanImage(file);
    if (!plan) {
        // The home keeps its bearing and the plan it had.
        Tell(*this, Translated(plan.Failure().What));
        return;
    }
    // Nothing in the form changes before the new plan has loaded. The file is only remembered here
    // and copied in SaveHome, so a plan chosen and then given up leaves no copy behind.
    Plan = *plan;
    ChosenPlan = file;
    // The centre and the turn were set on the previous plan and mean nothing on this one. The
    // door's side is kept.
    Placement.Centre.reset();
    Placement.TurnDegrees = 0;
    ShowPlanNote(tr("The plan is copied beside the profiles when the home is saved."));
    Recompose();
}

// Takes the plan out of the form only; the stored home keeps its plan until SaveHome runs.
void THomeDialog::ClearPlan() {
    Plan = QImage();
    ChosenPlan.reset();
    StoredPlan.clear();
    ShowPlanNote({});
    Recompose();
}

// The one place that derives what is shown from the form: the door's side, the view, the sectors,
// the lines and the two output buttons. It stores nothing. While the bearing cannot be parsed,
// Shown is empty, the chart has no reading and the lines say what to type. Call it after any
// change to Placement or Plan.
void THomeDialog::Recompose() {
    const std::optional<int> bearing = ParseBearingTenths(FacingEdit->text().toStdString());
    DoorSideBox->setCurrentIndex(SideIndexOf(Placement.DoorDegrees));
    SectorList->clear();
    if (!bearing) {
        Shown.reset();
        View->Show(nullptr, Placement, nullptr);
        DetailsBox->setPlainText(
            tr("Type the compass bearing of the main door: stand inside the door, look out, and "
               "read the degrees (0 up to 360)."));
    } else {
        // Trimmed as in SaveHome, so the reading carries the name the home would be stored under.
        const QByteArray name = NameEdit->text().trimmed().toUtf8();
        Shown = ComposeHomeReading(name.toStdString(), *bearing, People, FromStartOfSpring);
        View->Show(Plan.isNull() ? nullptr : &Plan, Placement, &*Shown);
        QStringList lines;
        for (const TPhrase& line : Shown->Lines) {
            lines << Translated(line);
        }
        DetailsBox->setPlainText(lines.join(QLatin1Char('\n')));
        for (const THomeSector& sector : Shown->Sectors) {
            auto* item = new QListWidgetItem(Translated(sector.Spoken), SectorList);
            QColor tint = SectorTintColour(sector.Tint);
            // The list has no plan to let through, so the tint is made opaque, then lightened to
            // 160 percent so that the text stands out on it.
            tint.setAlpha(255);
            item->setBackground(tint.lighter(160));
            // The background no longer follows the desktop's palette, so the text must not either:
            // a dark theme's light text would be hard to read here.
            item->setForeground(Qt::black);
        }
    }
    PrintButton->setEnabled(Shown.has_value());
    PdfButton->setEnabled(Shown.has_value());
}

// An empty name means that there is no file to report; a line from an earlier PDF then stays. The
// event is sent after the text is set, since the focus does not move to the line and a screen
// reader would otherwise have no cause to read it.
void THomeDialog::ShowSaved(const QString& file) {
    if (file.isEmpty()) {
        return;
    }
    SavedLine->setText(SavedToText(file));
    SavedLine->show();
    QAccessibleEvent said(SavedLine, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&said);
}

// An empty text hides the label, so it takes no room in the form.
void THomeDialog::ShowPlanNote(const QString& text) {
    PlanNote->setText(text);
    PlanNote->setVisible(!text.isEmpty());
}

// Returns true only when the save failed. A save that worked may still have something to tell: if
// an earlier file was set aside, its path is shown and the result is false.
bool THomeDialog::TellSaveFailure(const TSaveResult& saved) {
    if (saved) {
        if (!saved.Backup.empty()) {
            //: %1 is a file's full path.
            Tell(*this, tr("The homes file that was there is kept as %1.")
                            .arg(QString::fromStdString(saved.Backup.string())));
        }
        return false;
    }
    //: %1 is the system's reason.
    Tell(*this, tr("The homes could not be saved: %1").arg(FileErrorText(saved.Error)));
    return true;
}

// Checks the whole form first, then copies a new plan, then changes the document and writes it.
// Each refusal returns before the document is touched and leaves the form as typed, with the focus
// on the field to correct where one is at fault.
void THomeDialog::SaveHome() {
    const QString name = NameEdit->text().trimmed();
    const std::optional<int> bearing = ParseBearingTenths(FacingEdit->text().toStdString());
    if (name.isEmpty()) {
        Tell(*this, tr("Give the home a name."));
        NameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (!bearing) {
        Tell(*this, tr("The bearing must be a number of degrees from 0 up to 360 (not 360), with "
                       "one decimal at most."));
        FacingEdit->setFocus(Qt::OtherFocusReason);
        FacingEdit->selectAll();
        return;
    }
    THome home{name.toUtf8().toStdString(), *bearing, StoredPlan, Placement};
    // Measured in UTF-8 bytes: "é" counts as two here but as one in the field's own limit.
    if (home.Name.size() > HomeNameLimit) {
        Tell(*this, tr("The name is too long."));
        NameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A home may keep its own name. When home 2 is edited, finding the name at 2 is fine and
    // finding it at 0 is not; for a new home, whose Editing is empty, any match counts. The
    // has_value() test is needed because a name not found also differs from 2.
    const bool taken = Homes.Find(home.Name).has_value() && Homes.Find(home.Name) != Editing;
    if (taken) {
        //: %1 is a home's name.
        Tell(*this, tr("There is a home named %1 already.").arg(name));
        NameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Three cases: without an image the home has no plan; a newly chosen file is copied and the
    // copy's name is stored; otherwise the name from StoredPlan stays. The copy comes before the
    // document changes, so if it fails the stored home is as it was.
    if (Plan.isNull()) {
        home.Plan.clear();
    } else if (ChosenPlan) {
        const TPlanCopy copy = CopyPlanInto(*ChosenPlan, Homes.PlansFolder());
        if (!copy.Status) {
            //: %1 is the system's reason.
            Tell(*this, tr("The plan could not be copied beside the profiles: %1")
                            .arg(FileErrorText(copy.Status.Failure)));
            return;
        }
        home.Plan = copy.Name;
    }
    // Centre, turn and door side describe a position on a plan, so a home without one gets the
    // default placement.
    if (!home.Plan.empty()) {
        home.Placement = View->Placement();
    } else {
        home.Placement = {};
    }
    if (Editing) {
        Homes.Replace(*Editing, home);
    } else {
        Homes.Add(home);
    }
    // The place is looked up by name instead of assumed from Add or Replace. Dereferencing relies
    // on the home having just been stored under that name.
    const std::size_t index = *Homes.Find(home.Name);
    TellSaveFailure(Homes.Save());
    // Runs after a failed save too, so the list always matches the document in memory. It also
    // reloads the home, which clears ChosenPlan and keeps a second save from copying the same file
    // again.
    ShowHomes(index);
}

// Acts on the home in the form, and only after a clear Yes; closing the question counts as No.
// Once the home is removed, Editing no longer points to it, so ShowHomes must follow to set it
// anew: to the first home left, or to none.
void THomeDialog::RemoveHome() {
    if (!Editing) {
        return;
    }
    QMessageBox question(
        QMessageBox::Question, tr("Home Reading"),
        //: %1 is a home's name.
        tr("Do you want to remove the home %1?").arg(Utf8(Homes.Homes()[*Editing].Name)),
        QMessageBox::Yes | QMessageBox::No, this);
    if (ExecModal(question) != QMessageBox::Yes) {
        return;
    }
    Homes.Remove(*Editing);
    TellSaveFailure(Homes.Save());
    ShowHomes(Homes.Homes().empty() ? std::nullopt : std::optional<std::size_t>(0));
}

} // namespace tessivar
