// The storm cloud over an order. It counts down beside the rules' own countdown, and then strikes the fail scale.
#pragma once

#include "gameplay/rules/recipes/RecipeConfigDataEntity.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class RecipeCloudAnimationHandler final : public View {
public:
    // Nothing clears the sky.
    void ActivateCloud(const std::optional<CloudBlockerConfigDataEntity>& cloudEntity, const Transform& target);
    void ChangeStateTween(bool isPause) const { isPause ? cloudTween.Pause() : cloudTween.Play(); }

private:
    Task<> Strike(Transform target, EndsWith cloud);

    Tween cloudTween;
    CancellationSource cloudLifetime;

    Animator cloudAnimator{ViewObject()};
    Label cloudTimer = Field("cloudTimer");
    Template lightning = Field("lightning");
};

} // namespace dishwave::gameplay
