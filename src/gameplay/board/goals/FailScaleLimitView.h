// The row of slots below the deck, one for each mistake that the level allows. A shield covers the first, and a star
// beside them breaks with the first mistake.
#pragma once

#include "gameplay/rules/goals/LimitDataEntities.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class FailScaleLimitItemView final : public View {
public:
    void SetChecked(bool isChecked) const { animator.SetBool("IsChecked", isChecked); }
    void SetProtectedState(bool isProtected) const { animator.SetBool("IsProtected", isProtected); }

    [[nodiscard]] bool IsChecked() const { return animator.GetBool("IsChecked"); }

private:
    Animator animator{ViewObject()};
};

class FailScaleLimitView final : public View {
public:
    // Null for a level without a limit on mistakes, which shows no scale.
    void SetViewEntity(const LimitFailScaleDataEntity* viewEntity, int levelOrder);
    void SetBackgroundImageState(bool isOn) const { backgroundImage.SetActive(isOn); }

    [[nodiscard]] const std::vector<ViewRef<FailScaleLimitItemView>>& ExistedItems() const { return existedItems; }

    Event<const std::string&> AudioRequested;

private:
    void OnCreated() override;
    void ShowStar(int mistakes);

    std::vector<ViewRef<FailScaleLimitItemView>> existedItems;
    // Made with the board, hidden until a level needs them; more are made only for a level that allows more.
    std::vector<ViewRef<FailScaleLimitItemView>> spareItems;
    bool wasPreviouslyProtected = false;

    Template viewPrefab = Field("viewPrefab");
    Transform itemsParent = Field("itemsParent");
    Animator starDestroyAnimator = Field("starDestroyAnimator");
    Transform backgroundImage = Field("backgroundImage");
};

} // namespace dishwave::gameplay
