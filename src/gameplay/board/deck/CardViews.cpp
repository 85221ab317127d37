/*
 * Gives ingredient and jackpot cards their own drawing. A jackpot skips the base class's flip and
 * flight: once it is face up and on top, or used, it plays its animation and destroys itself.
 */
#include "gameplay/board/deck/CardViews.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::gameplay {

void IngredientCardView::ShowSide(bool isFront) {
    ingredientIcon.SetSprite(Entity().icon);
    contentRoot.SetActive(isFront);
    shirtCard.SetActive(!isFront);
}

void JackpotCardView::SetViewEntity(const IngredientCardViewEntity& viewEntity) {
    Store(viewEntity);
    jackpotCount.SetText(std::to_string(Data()->dto->amount));
    viewEntity.isFaceSide ? ShowFrontSide() : ShowBackSide();
    if (Data()->used) {
        LeaveStack();
        SetInteractable(false);
    }
}

// Reveal sets Animated before it waits, so the redraws that follow don't start a second reveal.
void JackpotCardView::SetInteractable(bool /*interactable*/) {
    if (Entity().isFaceSide && !jackpotAnimator.GetBool("Animated")) {
        TaskHelpers::Run(Reveal());
    }
}

Task<> JackpotCardView::Reveal() {
    jackpotAnimator.SetBool("Animated", true);
    co_await jackpotAnimator.WaitFor();
    ViewObject().Destroy();
}

} // namespace dishwave::gameplay
