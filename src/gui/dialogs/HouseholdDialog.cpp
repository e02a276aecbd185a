// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/HouseholdDialog.h"

#include "core/layout/DialogTemplates.h"
#include "gui/dialogs/NoticeLine.h"
#include "gui/dialogs/ReportControls.h"
#include "gui/paper/ReadingOutput.h"
#include "gui/paper/ReportPainting.h"
#include "gui/text/Translated.h"
#include "gui/widgets/TemplateLayout.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <algorithm>

namespace tessivar {
namespace {

// Shows the reading for a household: a line for each member, a table of directions against
// members, the reading's lines, and buttons to print it or save it as a PDF. The constructor
// creates the controls at their template places and fills them; FitToContent then measures that
// content and moves or grows what lies below. The reading is moved into the dialog and not changed
// afterwards, so the table, the print and the PDF all draw on the same data. Phrases are
// translated only where they are put on show.
QString JoinedLines(const std::vector<TPhrase>& lines) {
    QStringList translated;
    for (const TPhrase& line : lines) {
        translated << Translated(line);
    }
    return translated.join(QLatin1Char('\n'));
}

} // namespace

// The parameter has been moved from by the time the body runs, so everything below reads the
// member `Reading`.
THouseholdDialog::THouseholdDialog(QWidget& parent, const QWidget& ownerClientArea,
                                   THouseholdReading reading, THomeReadingOpener openHomeReading)
    : QDialog(&parent), Reading(std::move(reading)) {
    const TDialogTemplate& layout = HouseholdReportDialogTemplate;
    ApplyDialogTemplate(*this, layout, ownerClientArea);
    setAccessibleDescription(Translated(Reading.Household));

    std::vector<TPhrase> memberLines;
    for (const THouseholdMember& member : Reading.Members) {
        memberLines.push_back(member.Line);
    }
    auto* members =
        static_cast<QLabel*>(CreateStandardControl(layout.Control(HouseholdMembersId), *this));
    members->setObjectName(QStringLiteral("MembersLine"));
    members->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    members->setText(JoinedLines(memberLines));

    auto* table = CreateTable();

    auto* lines = static_cast<QPlainTextEdit*>(
        CreateStandardControl(layout.Control(HouseholdLinesBoxId), *this));
    lines->setObjectName(QStringLiteral("DetailsBox"));
    lines->setReadOnly(true);
    lines->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    lines->setPlainText(JoinedLines(Reading.Lines));

    QPushButton* ok = CreateOkButton(layout, *this);
    const QRect okPlace = ToPixels(layout.Control(OkId));
    const QRect linesPlace = ToPixels(layout.Control(HouseholdLinesBoxId));
    // Centres the output buttons on the OK button's height, as the two kinds may differ in size.
    const int y = okPlace.center().y() - OutputButtonSize.height() / 2;
    // QRect::right() is the last pixel inside, hence the + 1: a box at 10 that is 400 wide has
    // right() 409, and a button 100 wide goes to 310 to end flush with it.
    const TOutputButtons output = CreateOutputButtons(
        *this, *ok, {linesPlace.left(), y}, {linesPlace.right() + 1 - OutputButtonSize.width(), y});
    connect(output.Print, &QPushButton::clicked, this,
            [this] { ShowSavedLine(*this, PrintHousehold(*this, Reading)); });
    connect(output.SavePdf, &QPushButton::clicked, this,
            [this] { ShowSavedLine(*this, SaveHouseholdAsPdf(*this, Reading)); });
    // Needs the filled table and texts, since it measures them. The Home Reading button is made
    // only afterwards because it takes its place from the Print button, which this call may move
    // down.
    FitToContent(*members, *table, *lines, {ok, output.Print, output.SavePdf});
    // Without an opener there is no button. The click handler keeps its own copy of the opener, as
    // the parameter is gone once the constructor returns.
    if (openHomeReading) {
        constexpr int Gap = 8;
        QPushButton* home = CreateRunTimeButton(
            tr("Home Reading\u2026"), QStringLiteral("HomeReadingButton"),
            QRect(QPoint(output.Print->x() + OutputButtonSize.width() + Gap, output.Print->y()),
                  QSize(OutputButtonSize.width() + 2 * Gap, OutputButtonSize.height())),
            *this);
        setTabOrder(output.SavePdf, home);
        connect(home, &QPushButton::clicked, this,
                [this, openHomeReading] { openHomeReading(*this); });
    }
}

// The template's places are for a household of eight: with fewer members the
// table moves up under their lines, with more lines under the table the box
// and the buttons move down, the dialog growing with them up to the screen.
void THouseholdDialog::FitToContent(QLabel& members, QTableWidget& table, QPlainTextEdit& lines,
                                    std::initializer_list<QWidget*> buttons) {
    constexpr int Gap = 2 * PixelsPerDialogUnit;
    // Shrinks the label to the lines it really has; the table is placed from its new bottom edge.
    members.resize(members.width(), members.sizeHint().height());
    int tableHeight = table.horizontalHeader()->sizeHint().height() + 2 * table.frameWidth();
    for (int row = 0; row < table.rowCount(); ++row) {
        tableHeight += table.rowHeight(row);
    }
    // CreateTable sets one mode for all columns, so the first speaks for them. Columns that do not
    // stretch may need a horizontal scroll bar, which would cover the last row if no height were
    // added for it.
    if (table.horizontalHeader()->sectionResizeMode(0) != QHeaderView::Stretch) {
        tableHeight += table.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table);
    }
    table.setGeometry(table.x(), members.geometry().bottom() + 1 + Gap, table.width(), tableHeight);

    // As many lines as the text wraps to, in the box's own font and width.
    const QFontMetrics metrics(lines.font());
    const int margin = static_cast<int>(lines.document()->documentMargin());
    // Leaves out the scroll bar's width even if none appears, so the wrap is reckoned for the
    // narrowest case and the box does not come out too short.
    const int textWidth = lines.width() - 2 * lines.frameWidth() - 2 * margin -
                          lines.verticalScrollBar()->sizeHint().width();
    int rows = 0;
    for (const QString& paragraph : lines.toPlainText().split(QLatin1Char('\n'))) {
        // The rectangle is far taller than any text, so only its width limits the wrapping. A
        // paragraph 45 pixels high at a line spacing of 15 counts as 3 rows; an empty one still
        // counts as 1.
        const QRect room(0, 0, textWidth, 1 << 20);
        rows += std::max(1, metrics.boundingRect(room, Qt::TextWordWrap, paragraph).height() /
                                metrics.lineSpacing());
    }
    const int top = table.geometry().bottom() + 1 + 2 * Gap;
    // Read before the box is moved, as the growth below is measured from this old bottom edge.
    const int templateBottom = lines.geometry().bottom();
    const int needed = rows * metrics.lineSpacing() + 2 * margin + 2 * lines.frameWidth() + Gap;
    const int templateHeight = templateBottom + 1 - top;
    const int spare =
        screen()->availableGeometry().height() - (frameGeometry().height() - height()) - height();
    // The box at least fills the space down to its old bottom edge, and grows only as far as the
    // screen allows. With 200 pixels there, 260 needed and 40 spare, it gets 240 and the rest
    // scrolls; the buttons and the dialog then move or grow by 40.
    const int boxHeight =
        std::max(templateHeight, std::min(needed, templateHeight + std::max(0, spare)));
    lines.setGeometry(lines.x(), top, lines.width(), boxHeight);
    const int grown = lines.geometry().bottom() - templateBottom;
    for (QWidget* button : buttons) {
        button->move(button->x(), button->y() + grown);
    }
    setFixedSize(width(), height() + grown);
}

// Row and column headers name each cell for a screen reader; good and bad
// differ in colour as well as in word.
QTableWidget* THouseholdDialog::CreateTable() {
    auto* table = static_cast<QTableWidget*>(
        CreateStandardControl(HouseholdReportDialogTemplate.Control(HouseholdTableId), *this));
    table->setObjectName(QStringLiteral("HouseholdTable"));
    // The counts come first: header labels and items are only taken for rows and columns that
    // exist.
    table->setRowCount(static_cast<int>(Reading.Rows.size()));
    table->setColumnCount(static_cast<int>(Reading.Members.size()));
    QStringList columns;
    for (const THouseholdMember& member : Reading.Members) {
        columns << Translated(member.Label);
    }
    table->setHorizontalHeaderLabels(columns);
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        const THouseholdRow& direction = Reading.Rows[static_cast<std::size_t>(row)];
        rows << Translated(direction.Direction);
        for (int column = 0; column < table->columnCount(); ++column) {
            // Each row must hold a cell for every member, in the members' order; the index is not
            // checked.
            const THouseholdCell& cell = direction.Cells[static_cast<std::size_t>(column)];
            auto* item = new QTableWidgetItem(Translated(cell.Text));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // A member without a chart has no good or bad directions to tell apart, so those cells
            // keep the palette's colours. The others have fixed backgrounds and therefore black
            // text, whatever the theme.
            if (Reading.Members[static_cast<std::size_t>(column)].HasChart) {
                item->setBackground(cell.Good ? GoodSectorColour : BadSectorColour);
                item->setForeground(Qt::black);
            }
            table->setItem(row, column, item);
        }
    }
    table->setVerticalHeaderLabels(rows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tab leaves the table for the next control instead of going through every cell; the arrow
    // keys move between cells.
    table->setTabKeyNavigation(false);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    // Columns share the width when all fit; else they keep theirs and scroll.
    int needed = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        needed += table->columnWidth(column);
    }
    // The columns may use the table's width less the row headers and the frame: 500 wide with
    // headers of 80 and a frame of 1 leaves 418. FitToContent reads the mode set here to decide
    // about the scroll bar.
    if (needed <=
        table->width() - table->verticalHeader()->sizeHint().width() - 2 * table->frameWidth()) {
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    }
    // Gives keyboard and screen reader users a cell to start from as soon as the dialog opens.
    table->setCurrentCell(0, 0);
    table->setFocus(Qt::OtherFocusReason);
    return table;
}

void THouseholdDialog::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The background covers the whole dialog, so it has to be painted before the heading.
    PaintReportBackground(painter, rect());
    PaintHouseholdHeading(painter, Translated(Reading.Household));
}

} // namespace tessivar
