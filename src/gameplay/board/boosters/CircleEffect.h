// A ring that closes in on something to be tapped, again and again.
#pragma once

#include "platform/scene/View.h"

namespace dishwave::gameplay {

class CircleEffect final : public View {
private:
    static constexpr Seconds period = 1s;

    void OnStarted() override {
        ViewObject().SetScale(1);
        Animate().Scale(ViewObject(), 0, period).Ease(Easing::Linear).Loop();
    }
};

} // namespace dishwave::gameplay
