#pragma once

#include <QObject>
#include <QString>
#include <span>
#include <string_view>
#include <vector>

class QAbstractButton;
class QDialog;
class QPlainTextEdit;
class QPushButton;

namespace tessivar {

// The keyboard of a report dialog. Tab runs through the buttons in reading
// order, then the details box, then OK; the arrows move through the buttons as
// they stand on the screen, `columns` to a row, stopping at the edges; Enter
// presses the focused button, and anywhere else it is OK. The focus starts on
// the first button.
class TReportKeys : public QObject {
    Q_OBJECT

public:
    TReportKeys(std::span<QPushButton* const> buttons, int columns, QPlainTextEdit& detailsBox,
                QPushButton& ok, QDialog& dialog);

    // Puts a composed reading into the details box. A screen reader speaks
    // what the focused control's description becomes, so the button that
    // asked for the reading carries it, after its own description, for as
    // long as the box shows it.
    void ShowReading(const QAbstractButton& source, std::string_view details);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Describe(const QAbstractButton& source, const QString& reading);
    bool MoveFocus(std::size_t from, int key);

    std::vector<QPushButton*> Buttons;
    std::vector<QString> OwnDescriptions; // by button, as created
    int Columns;
    QPlainTextEdit& DetailsBox;
    QPushButton& Ok;
};

} // namespace tessivar
