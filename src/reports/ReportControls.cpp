#include "reports/ReportControls.h"

#include "reports/ReportTexts.h"
#include "ui/Cp1252.h"
#include "ui/TemplateLayout.h"

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace tessivar {
namespace {

constexpr int MaxCharacters = static_cast<int>(DetailsBoxLimit);

// Drops the end of an insertion that would take the box past its limit, so a
// paste is cut short and a key typed into a full box does nothing.
void KeepWithinLimit(QTextDocument& document, int position, int charsAdded) {
    const int length = document.characterCount() - 1; // without the final paragraph end
    const int excess = length - MaxCharacters;
    // A change of the whole text counts that paragraph end among the added.
    const int addedEnd = std::min(position + charsAdded, length);
    if (excess <= 0 || addedEnd <= position) {
        return;
    }
    QTextCursor cursor(&document);
    cursor.setPosition(addedEnd - std::min(excess, addedEnd - position));
    cursor.setPosition(addedEnd, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

} // namespace

QPushButton* CreateOkButton(const TDialogTemplate& dialogTemplate, QDialog& dialog) {
    auto* ok =
        static_cast<QPushButton*>(CreateStandardControl(dialogTemplate.Control(OkId), dialog));
    ok->setObjectName(QStringLiteral("OkButton"));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    return ok;
}

QPushButton* CreateRunTimeButton(const QString& caption, const QString& objectName,
                                 const QRect& place, QDialog& dialog) {
    auto* button = new QPushButton(caption, &dialog);
    button->setObjectName(objectName);
    button->setGeometry(place);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QPlainTextEdit* CreateDetailsBox(const TControlTemplate& control, QWidget& parent) {
    auto* box = static_cast<QPlainTextEdit*>(CreateStandardControl(control, parent));
    box->setObjectName(QStringLiteral("DetailsBox"));
    QTextDocument* document = box->document();
    QObject::connect(document, &QTextDocument::contentsChange, box,
                     [document](int position, int, int charsAdded) {
                         KeepWithinLimit(*document, position, charsAdded);
                     });
    return box;
}

void ShowDetailsText(QPlainTextEdit& box, std::string_view details) {
    QString text = DecodeCp1252(details);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    box.setPlainText(text);
}

} // namespace tessivar
