// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "gui/dialogs/PlanView.h"

#include "core/arithmetic/PlanTurn.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace tessivar {
namespace {

constexpr double FineTurn = 1;
constexpr double CoarseTurn = 15;
// A hundredth of the plan's width or height, as the centre is kept in fractions of the plan from 0
// to 1.
constexpr double CentreStep = 0.01;

} // namespace

TPlanView::TPlanView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PlanView"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 260);
    setAccessibleName(tr("Plan with the chart"));
}

// Takes the placement without emitting PlacementChanged, so a listener may call this without
// setting off another round. The image is kept by pointer and must stay alive while it is shown.
void TPlanView::Show(const QImage* plan, const TPlanPlacement& placement,
                     const THomeReading* reading) {
    Scene = {plan, placement, reading};
    Describe();
    update();
}

void TPlanView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintPlanChart(painter, rect(), Scene);
    if (hasFocus()) {
        // The pen is 2 pixels wide and straddles its line, so the frame is drawn 1 pixel in to
        // stay whole inside the widget.
        painter.setPen(QPen(palette().highlight().color(), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}

void TPlanView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    // Without a plan there is no rectangle to measure the click against; the click still takes the
    // focus.
    if (Scene.Plan == nullptr || Scene.Plan->isNull() || event->button() != Qt::LeftButton) {
        return;
    }
    const QRectF plan = PlanRectIn(rect(), Scene);
    // Widget pixels become fractions of the plan: with the plan's left at 40 and its width 400, a
    // click at x = 140 gives 0.25. A click beside the plan falls outside 0 to 1.
    const QPointF at((event->position().x() - plan.left()) / plan.width(),
                     (event->position().y() - plan.top()) / plan.height());
    if (event->modifiers() & Qt::ShiftModifier) {
        // A centre set from beside the plan lands on its nearest edge: -0.1 becomes 0.
        Scene.Placement.Centre =
            std::pair{std::clamp(at.x(), 0.0, 1.0), std::clamp(at.y(), 0.0, 1.0)};
    } else {
        // The door goes to the nearest side of the drawn part, which may be smaller than the whole
        // image.
        const QRectF drawn = GeometryOf(Scene).Drawn;
        Scene.Placement.DoorDegrees = DoorDegreesOfSide(
            NearestSide(drawn.left(), drawn.top(), drawn.right(), drawn.bottom(), at.x(), at.y()));
    }
    Changed();
}

// Keys handled here return; the rest, plain Up and Down among them, go on to QWidget. Shift makes
// no difference to the steps of the centre.
void TPlanView::keyPressEvent(QKeyEvent* event) {
    const bool coarse = event->modifiers() & Qt::ShiftModifier;
    const bool centre = event->modifiers() & Qt::ControlModifier;
    const double turn = coarse ? CoarseTurn : FineTurn;
    switch (event->key()) {
    case Qt::Key_Left:
        centre ? MoveCentre(-CentreStep, 0) : Turn(-turn);
        return;
    case Qt::Key_Right:
        centre ? MoveCentre(CentreStep, 0) : Turn(turn);
        return;
    case Qt::Key_Up:
        if (centre) {
            MoveCentre(0, -CentreStep);
            return;
        }
        break;
    case Qt::Key_Down:
        if (centre) {
            MoveCentre(0, CentreStep);
            return;
        }
        break;
    case Qt::Key_Home:
        // The door's side stays as it was chosen.
        Scene.Placement.TurnDegrees = 0;
        Scene.Placement.Centre.reset();
        Changed();
        return;
    default:
        break;
    }
    QWidget::keyPressEvent(event);
}

void TPlanView::wheelEvent(QWheelEvent* event) {
    // Qt counts 120 for one notch of a common wheel, so 240 is two steps, or 30 degrees with
    // Shift.
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0) {
        Turn(steps * ((event->modifiers() & Qt::ShiftModifier) ? CoarseTurn : FineTurn));
    }
    // Accepted even when nothing turns, so that a parent does not scroll instead.
    event->accept();
}

void TPlanView::Turn(double degrees) {
    Scene.Placement.TurnDegrees = WithinTurn(Scene.Placement.TurnDegrees + degrees);
    Changed();
}

void TPlanView::MoveCentre(double dx, double dy) {
    if (Scene.Plan == nullptr || Scene.Plan->isNull()) {
        return;
    }
    // Starts from the centre in use, as the placement's own may be unset. Clamping stops it at the
    // edge: 0.995 and a step of 0.01 give 1.
    const QPointF now = GeometryOf(Scene).Centre;
    Scene.Placement.Centre =
        std::pair{std::clamp(now.x() + dx, 0.0, 1.0), std::clamp(now.y() + dy, 0.0, 1.0)};
    Changed();
}

// Clicks, keys and the wheel all end here. The description is renewed before the signal, so
// listeners find it up to date.
void TPlanView::Changed() {
    Describe();
    update();
    emit PlacementChanged();
}

// What a screen reader says of the plan as it turns.
void TPlanView::Describe() {
    // Rounding can reach a full circle, so the remainder is taken after it: 359.6 rounds to 360
    // and is read out as 0.
    const TPlanGeometry geometry = GeometryOf(Scene);
    //: %1 and %2 are angles in whole degrees.
    setAccessibleDescription(
        tr("North is %1 degrees clockwise from the plan's top; the main door looks out at %2 "
           "degrees. Arrow keys turn the chart, Control and the arrow keys move its centre.")
            .arg(std::lround(geometry.North) % 360)
            .arg(std::lround(geometry.Door) % 360));
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

} // namespace tessivar
