// Flies a served dish to the recipes goal.
#pragma once

#include "gameplay/board/Flight.h"

namespace dishwave::gameplay {

// Launches a copy of the flight template from this view to the goal, and reports the end only once
// it has arrived, so listeners can count on the dish having landed.
class RecipeCookedAnimationHandler final : public View {
public:
    Task<> FlyDish(std::string picture, Transform goal) {
        const auto flight = Flight::Launch(GetStage(), recipeFlight, ViewObject(), goal);
        flight.SetText("picture", picture);
        co_await flight->Arrival();
        OnCookedAnimationFinished();
    }

    Event<> OnCookedAnimationFinished;

private:
    Template recipeFlight = Field("recipeFlight");
};

} // namespace dishwave::gameplay
