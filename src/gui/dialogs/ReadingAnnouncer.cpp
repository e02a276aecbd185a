// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/ReadingAnnouncer.h"

#include <QAccessibleWidget>

namespace tessivar {
namespace {

// Lets a screen reader speak the latest reading as the name of a notification widget. Announce
// stores the text and then shows the widget; AnnouncerFactory supplies the interface, which reads
// the name from the widget at each query instead of keeping a copy.
class TAnnouncerAccessible : public QAccessibleWidget {
public:
    explicit TAnnouncerAccessible(TReadingAnnouncer& announcer)
        : QAccessibleWidget(&announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name) {
            return static_cast<const TReadingAnnouncer*>(widget())->Reading();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* AnnouncerFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(TReadingAnnouncer::staticMetaObject.className())) {
        return new TAnnouncerAccessible(*static_cast<TReadingAnnouncer*>(object));
    }
    return nullptr;
}

} // namespace

TReadingAnnouncer::TReadingAnnouncer(QWidget& parent) : QWidget(&parent) {
    // A static initialiser runs once, so further announcers do not install the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncerFactory);
        return true;
    }();
    (void)installed;
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TReadingAnnouncer::Announce(const QString& reading) {
    Text = Notice.isEmpty() ? reading : reading + QLatin1Char('\n') + Notice;
    // Calling show() on a visible widget does nothing, so hiding it first makes a second reading
    // show anew.
    hide();
    show();
}

} // namespace tessivar
