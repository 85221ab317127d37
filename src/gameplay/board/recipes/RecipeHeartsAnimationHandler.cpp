/*
 * Spreads an order's remaining patience over the row of hearts, lets the partly filled one drain
 * between updates, and flies the hearts that are left to their goal.
 */
#include "gameplay/board/recipes/RecipeHeartsAnimationHandler.h"

#include "gameplay/board/Flight.h"

namespace dishwave::gameplay {

void RecipeHeartsAnimationHandler::UpdateHeartsAnimation(const RecipeViewEntity& viewEntity) {
    // The tween of the update before would go on writing its own fill over the new one.
    KillHeartSequence();
    const auto count = static_cast<float>(heartsImages.size());
    const Seconds timePerHeart(viewEntity.data->totalLifeTime / count);

    // With three hearts, 90 seconds in all and a patience of 0.5, `heartsLeft` starts at 1.5: the
    // fills are 1, 0.5 and 0, and the middle heart drains over 30 * 0.5 = 15 seconds.
    for (float heartsLeft = viewEntity.data->Patience() * count; const Image& heart : heartsImages) {
        const float fill = std::clamp(heartsLeft--, 0.0F, 1.0F);
        heart.SetFillAmount(fill);
        if (viewEntity.animateHeartsSmooth && fill > 0 && fill < 1) {
            const auto drain = [heart](float amount) { heart.SetFillAmount(amount); };
            heartSequence = Animate().Value(fill, 0, timePerHeart * fill, drain).Ease(Easing::Linear);
        }
    }
}

Task<> RecipeHeartsAnimationHandler::FlyHearts(int count, Transform goal) {
    const auto flight = Flight::Launch(GetStage(), heartsFlight, ViewObject(), goal);
    flight.SetNumber("count", count);
    OnHeartsAnimationStarted();
    co_await flight->Arrival();
    OnHeartsAnimationFinished();
}

} // namespace dishwave::gameplay
