// The C++ half of an object in a template. The object names its view (`property string view: "ErrorPopupView"`) and
// offers what the view needs as properties, which members pick up as they are initialised:
//
//     Button okButton = Field("okButton");
//
// The scene object owns the view, and the view's flows, tweens and subscriptions end with it. A view's constructor
// may ask for services; its installer makes it known with BindViews.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/scene/FieldValue.h"
#include "platform/scene/Widgets.h"
#include "platform/tasks/Waits.h"

namespace dishwave::inline platform {

class Stage;

// Positions are in the world.
struct PointerEvent {
    Vec2 position;
    Vec2 pressPosition;
    // Since the previous event of this touch.
    Vec2 delta;
};

class View : public FlowOwner {
public:
    View();
    virtual ~View() = default;

    [[nodiscard]] const Transform& ViewObject() const { return object; }

protected:
    [[nodiscard]] FieldValue Field(const char* name) const;
    [[nodiscard]] Stage& GetStage() const;
    // A tween that ends with this view.
    [[nodiscard]] Tween Animate() const { return Tween(Lifetime()); }

    // Once every view of the template exists; children before their parents.
    virtual void OnCreated() {}
    // Whenever the object, with all its parents, comes to be shown or stops being shown.
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // Once, before the first frame in which the object is shown.
    virtual void OnStarted() {}
    // Every frame in which the object is shown.
    virtual void OnUpdate() {}
    // After the view's flows have ended, while the objects around it still exist.
    virtual void OnDestroyed() {}

    // From any PointerArea below the object that no nearer view claims. A touch that became a drag is no click.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    // A held pointer has come onto the area, or the area under it.
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

private:
    friend class PointerArea;
    friend class ViewKeeper;

    Transform object;
};

} // namespace dishwave::inline platform
