// The chest in the top panel, with the bar of hearts that opens it. It gives coins, or a wild card that flies to
// the orders.
#pragma once

#include "platform/scene/View.h"

namespace dishwave::gameplay {

class GiftScaleView final : public View {
public:
    // Where a wild card flies to.
    void Inject(const Transform& target) { ingredientPos = target; }
    void SetProgress(float progress) const { progressSlider.SetValue(progress); }
    void AnimateReaction() const;
    void AnimateChestOpen(const std::string& rewardItemId);

    // The wild card is about to land.
    Event<> OnUseWild;

private:
    Task<> AnimateWildFly();

    Transform ingredientPos;

    Slider progressSlider = Field("progressSlider");
    Animator chestAnimator = Field("chestAnimator");
    Animator progressbarAnimator = Field("progressbarAnimator");
    Template wild = Field("wild");
};

} // namespace dishwave::gameplay
