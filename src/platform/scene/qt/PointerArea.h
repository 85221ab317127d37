// `PointerArea` in templates: takes touches and reports them to the nearest view above it as clicks and drags.
// With a `clicked` signal it also serves as a button that has no look.
#pragma once

#include "platform/scene/View.h"

#include <QQuickItem>

namespace dishwave::inline platform {

class PointerArea : public QQuickItem {
    Q_OBJECT

public:
    PointerArea() { setAcceptedMouseButtons(Qt::LeftButton); }

    void Enter(QPointF inWindow);

Q_SIGNALS:
    void clicked();

private:
    using Hook = void (View::*)(const PointerEvent&);

    void mousePressEvent(QMouseEvent* event) override;
    // A quick second touch comes as a press and then as this; to ignore it would let go of the touch.
    void mouseDoubleClickEvent(QMouseEvent* /*event*/) override {}
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    void MoveTo(QPointF inWindow);
    void Report(Hook hook, const PointerEvent& event);

    PointerEvent touch;
    bool isDragging = false;
};

} // namespace dishwave::inline platform
