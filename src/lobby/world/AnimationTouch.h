// Lets a thing in the restaurant answer a tap with a little motion.
#pragma once

#include "platform/scene/View.h"

namespace dishwave::lobby {

class AnimationTouch final : public View {
private:
    void OnPointerClick(const PointerEvent& /*event*/) override { animator.SetTrigger("tap"); }

    Animator animator = Field("animator");
};

} // namespace dishwave::lobby
