// One card on the table, for as long as it waits in the deck and flies away from it. It turns over the first time
// that it comes to the top.
#pragma once

#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/deck/DeckViewEntities.h"
#include "platform/animation/Animator.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class DeckCardView : public View, public IFingerHintCard {
public:
    // A used card leaves the deck, and destroys itself when it is gone.
    virtual void SetViewEntity(const IngredientCardViewEntity& viewEntity);
    [[nodiscard]] const IngredientCardViewEntity& Entity() const { return entity; }
    [[nodiscard]] CardPtr Data() const final { return entity.data; }

    // Only the top card is told whether it may be dragged.
    virtual void SetInteractable(bool interactable) = 0;
    void ShowFingerHint(bool canBeUsedForRecipe) final;
    void HideFingerHint() final;

    // From the middle of the deck.
    void Place(Vec2 offset, float degrees);
    // Slips back to the middle of the deck.
    void SnapBack();

protected:
    virtual void ShowFrontSide() = 0;
    virtual void ShowBackSide() = 0;

    void Store(const IngredientCardViewEntity& viewEntity);
    // Out of the stack, to be drawn above it.
    void LeaveStack();

private:
    void FlyAway();
    void Flip();

    Transform recipesIngredientFlyTarget = Field("recipesIngredientFlyTarget");
    Transform bottomIngredientFlyTarget = Field("bottomIngredientFlyTarget");
    Animator fingerHintAnimator = Field("fingerHintAnimator");

    IngredientCardViewEntity entity;
    Tween snap;
    bool wasFrontSideShown = false;
};

} // namespace dishwave::gameplay
