#pragma once

#include <QWidget>

namespace tessivar {

// The main window's client area under the menu bar: parent of the seven
// children, painted with the banner.
class TClientArea : public QWidget {
    Q_OBJECT
public:
    explicit TClientArea(QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tessivar
