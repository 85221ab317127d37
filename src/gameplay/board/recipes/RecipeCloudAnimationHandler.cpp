/*
 * Runs the cloud over a recipe: a harmless one is only shown, while any other counts down and then
 * strikes its target with lightning. Each activation first ends what the cloud before it was
 * doing, and an empty entity does nothing more than that.
 */
#include "gameplay/board/recipes/RecipeCloudAnimationHandler.h"

#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/board/Flight.h"

namespace dishwave::gameplay {
namespace {
constexpr float lightningSpent = 0.7F;
}

void RecipeCloudAnimationHandler::ActivateCloud(const std::optional<CloudBlockerConfigDataEntity>& cloudEntity,
                                                const Transform& target) {
    cloudTween.Kill();
    // Ends a Strike that is still waiting for the cloud before, which would otherwise switch the
    // new cloud off.
    const CancellationToken cloud = cloudLifetime.Restart();
    // The cloud before may still be striking.
    cloudAnimator.SetBool("IsActive", false);
    if (!cloudEntity) {
        return;
    }
    cloudAnimator.SetBool("IsHarmless", cloudEntity->isAntiBlockerEnabled);
    cloudAnimator.SetBool("IsActive", true);
    if (cloudEntity->isAntiBlockerEnabled) {
        return;
    }
    // Rounded up, so 4.2 seconds left reads as 5 and zero comes only with the strike.
    const auto showSeconds = [this](float left) { cloudTimer.SetText(std::to_string(std::lround(std::ceil(left)))); };
    showSeconds(cloudEntity->delay);
    cloudTween = Animate()
                     .Value(cloudEntity->delay, 0, Seconds(cloudEntity->delay), showSeconds)
                     .Ease(Easing::Linear)
                     .Call([this, target, cloud] { TaskHelpers::Run(Strike(target, cloud)); });
}

// The target is taken by value because the coroutine goes on after the call that started it has
// returned.
Task<> RecipeCloudAnimationHandler::Strike(Transform target, EndsWith /*cloud*/) {
    cloudAnimator.SetTrigger("Lightning");
    Flight::Launch(GetStage(), lightning, ViewObject(), target);
    co_await cloudAnimator.WaitFor(lightningSpent);
    cloudAnimator.SetBool("IsActive", false);
}

} // namespace dishwave::gameplay
