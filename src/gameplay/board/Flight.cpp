/*
 * Launches a copy of a template at a starting point, hands its animator the way to the target, and
 * destroys the object when the animation is over.
 */
#include "gameplay/board/Flight.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::gameplay {

ViewRef<Flight> Flight::Launch(Stage& stage, const Template& look, const Transform& from, const Transform& target) {
    const auto flight = look.Instantiate<Flight>(stage.Scene());
    flight.SetPosition(from.Position());
    TaskHelpers::Run(flight->Fly(target ? target.Position() - from.Position() : Vec2{}));
    return flight;
}

Task<> Flight::Fly(Vec2 way) {
    animator.SetFloat("WayRight", way.x);
    // Negated: a way.y of -3 becomes 3 downwards.
    animator.SetFloat("WayDown", -way.y);
    animator.SetTrigger("Fly");
    co_await animator.WaitFor();
    ViewObject().Destroy();
}

} // namespace dishwave::gameplay
