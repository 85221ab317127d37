/*
 * Turns mouse events into calls on the nearest view, with positions in world units. A press only
 * records where the touch began; moves may turn it into a drag, and the release either ends that
 * drag or counts as a click.
 */
#include "platform/scene/qt/PointerArea.h"

#include "platform/scene/qt/QuickStage.h"

namespace dishwave::inline platform {

void PointerArea::Enter(QPointF inWindow) {
    const Vec2 position = QuickStage::Of(*this).ToWorld(inWindow);
    Report(&View::OnPointerEnter, {.position = position, .pressPosition = position});
}

void PointerArea::mousePressEvent(QMouseEvent* event) {
    const Vec2 position = QuickStage::Of(*this).ToWorld(event->scenePosition());
    touch = {.position = position, .pressPosition = position};
    isDragging = false;
}

void PointerArea::mouseMoveEvent(QMouseEvent* event) {
    MoveTo(event->scenePosition());
    // Measured from the press, not from the last move, so slow moves add up. The move that crosses
    // the threshold reports both OnBeginDrag and OnDrag.
    if (!isDragging && (touch.position - touch.pressPosition).Length() >= Stage::dragThreshold) {
        isDragging = true;
        Report(&View::OnBeginDrag, touch);
    }
    if (isDragging) {
        Report(&View::OnDrag, touch);
    }
}

void PointerArea::mouseReleaseEvent(QMouseEvent* event) {
    MoveTo(event->scenePosition());
    // Cleared before the report, so that an ungrab after the release does not end the drag twice.
    if (std::exchange(isDragging, false)) {
        Report(&View::OnEndDrag, touch);
    } else if (contains(event->position())) {
        Report(&View::OnPointerClick, touch);
        Q_EMIT clicked();
    }
}

void PointerArea::mouseUngrabEvent() {
    // The touch was taken away, not let go: it ends where it began, so that it counts for nothing.
    if (std::exchange(isDragging, false)) {
        Report(&View::OnEndDrag, {.position = touch.pressPosition, .pressPosition = touch.pressPosition});
    }
}

void PointerArea::MoveTo(QPointF inWindow) {
    const Vec2 position = QuickStage::Of(*this).ToWorld(inWindow);
    // Must come before the position is overwritten, or the delta would be zero.
    touch.delta = position - touch.position;
    touch.position = position;
}

void PointerArea::Report(Hook hook, const PointerEvent& event) {
    RunGuarded([&] {
        if (View* view = QuickStage::Of(*this).NearestView(this)) {
            (view->*hook)(event);
        }
    });
}

} // namespace dishwave::inline platform
