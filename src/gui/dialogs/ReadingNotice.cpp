// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ReadingNotice.h"

#include <QAccessibleWidget>

namespace tessivar {
namespace {

// Exposes a widget's current reading to screen readers under the notification role. NoticeFactory
// matches the exact class name and returns null for others, which leaves them to Qt's other
// factories. Announce must set the text before the widget shows, because the name is fetched live
// from it.
class TNoticeAccessible : public QAccessibleWidget {
public:
    explicit TNoticeAccessible(TReadingNotice& notice)
        : QAccessibleWidget(&notice, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const TReadingNotice*>(widget())->Reading();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* NoticeFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TReadingNotice::staticMetaObject.className())) {
        return new TNoticeAccessible(*static_cast<TReadingNotice*>(object));
    }
    return nullptr;
}

} // namespace

TReadingNotice::TReadingNotice(QWidget& parent) : QWidget(&parent) {
    static const bool installed = [] {
        QAccessible::installFactory(NoticeFactory);
        return true;
    }();
    (void)installed;
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TReadingNotice::Announce(const QString& reading) {
    // An empty Footnote adds no line break; "A" with the footnote "B" becomes two lines, "A" and
    // "B".
    Text = Footnote.isEmpty() ? reading : reading + QLatin1Char('\n') + Footnote;
    hide();
    show();
}

} // namespace tessivar
