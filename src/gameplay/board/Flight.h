// Something that flies across the board, above everything else on it: hearts, a dish, a bolt of lightning.
// Its template (see Scenes/Parts/Flight.qml) draws the way to the target, and it clears itself away at the end.
#pragma once

#include "platform/scene/Stage.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class Flight final : public View {
public:
    // Without a target it flies on the spot.
    static ViewRef<Flight> Launch(Stage& stage, const Template& look, const Transform& from, const Transform& target);

    // Ends when it touches its target.
    [[nodiscard]] Task<> Arrival() const { return animator.WaitFor(arrival); }

private:
    Task<> Fly(Vec2 way);

    Animator animator{ViewObject()};
    float arrival = Field("arrival");
};

} // namespace dishwave::gameplay
