// Small helpers for wiring up a template.
#pragma once

#include "platform/scene/View.h"

namespace dishwave::inline framework {

// Tells of its object's coming and going: first the template, through its signals `created` and `destroying`, then
// whoever listens here.
class LifecycleEventWrapperComponent final : public View {
public:
    Event<> OnCreatedEvent;
    Event<> OnDestroyedEvent;

private:
    void OnCreated() override {
        ViewObject().Call("created");
        OnCreatedEvent();
    }
    void OnDestroyed() override {
        ViewObject().Call("destroying");
        OnDestroyedEvent();
    }
};

// Drives an animator with a single value, so that it can be hooked to an event that carries one.
class AnimatorUtil final : public View {
public:
    void SetInteger(int value) const { animator.SetInteger(animatorIntFieldName, value); }
    void SetTrigger(const std::string& value) const { animator.SetTrigger(value); }

private:
    Animator animator = Field("animator");
    std::string animatorIntFieldName = Field("animatorIntFieldName");
};

using StringEvent = Event<const std::string&>;
using IntEvent = Event<int>;

struct PrefixedStringEvent {
    std::string prefix;
    StringEvent event;

    void Invoke(const std::string& value) const { event(prefix + value); }
};

} // namespace dishwave::inline framework
