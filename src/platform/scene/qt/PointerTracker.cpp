/*
 * Listens in on the window's events and remembers where the pointer is held. After each event it
 * follows, and whenever Update is called, it looks up what lies under that point and tells a
 * PointerArea that has newly come under it.
 */
#include "platform/scene/qt/PointerTracker.h"

#include "platform/scene/qt/ItemTree.h"
#include "platform/scene/qt/PointerArea.h"
#include "platform/scene/qt/QuickStage.h"

namespace dishwave::inline platform {

PointerTracker::PointerTracker(QuickStage& stage, QQuickWindow& window) : stage(stage), window(window) {
    window.installEventFilter(this);
}

void PointerTracker::Update() {
    // With nothing held the target is null, which also clears lastTarget: a new press on the same
    // area enters it again.
    QQuickItem* target = heldAt ? FindTouchTarget(*window.contentItem(), *heldAt) : nullptr;
    if (std::exchange(lastTarget, target) != target) {
        if (auto* area = qobject_cast<PointerArea*>(target)) {
            area->Enter(*heldAt);
        }
    }
}

bool PointerTracker::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        if (const auto& mouse = *static_cast<QMouseEvent*>(event); mouse.button() == Qt::LeftButton) {
            Follow(mouse.points().first(), mouse.isBeginEvent() ? QEventPoint::Pressed : QEventPoint::Released);
        }
        break;
    case QEvent::MouseMove:
    case QEvent::TouchUpdate:
        // Moves come with no button pressed too; Follow drops those, as heldAt is empty then.
        Follow(static_cast<QPointerEvent*>(event)->points().first(), QEventPoint::Updated);
        break;
    case QEvent::TouchBegin:
        Follow(static_cast<QPointerEvent*>(event)->points().first(), QEventPoint::Pressed);
        break;
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        heldAt.reset();
        break;
    default:
        break;
    }
    // The event goes on to the items as if nobody had looked.
    return false;
}

void PointerTracker::Follow(const QEventPoint& point, QEventPoint::State state) {
    // A touch that no item takes comes again as a mouse press; it is still the same touch.
    const bool isNew = state == QEventPoint::Pressed && heldAt != point.position();
    if (state == QEventPoint::Released) {
        heldAt.reset();
    } else if (isNew || heldAt) {
        heldAt = point.position();
    }
    if (isNew) {
        // heldAt is already set here, and the stage hears of the press before any area is entered.
        RunGuarded([&] { stage.PointerPressed(stage.ToWorld(point.position())); });
    }
    Update();
}

} // namespace dishwave::inline platform
