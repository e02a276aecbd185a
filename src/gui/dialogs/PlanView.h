// SPDX-FileCopyrightText: 2026 The Tessivar developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "gui/paper/PlanChart.h"

#include <QWidget>
#include <optional>

namespace tessivar {

// The plan with the chart over it, placed by the reader: a click says which
// wall the main door is in, Shift and a click sets the centre; the arrow keys
// and the wheel turn it (Shift: 15 degrees a step), Ctrl and the arrows move
// the centre, Home puts both back.
class TPlanView : public QWidget {
    Q_OBJECT

public:
    explicit TPlanView(QWidget* parent = nullptr);

    void Show(const QImage* plan, const TPlanPlacement& placement, const THomeReading* reading);
    const TPlanPlacement& Placement() const { return Scene.Placement; }

signals:
    void PlacementChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void Turn(double degrees);
    void MoveCentre(double dx, double dy);
    void Changed();
    void Describe();

    TPlanScene Scene;
};

} // namespace tessivar
