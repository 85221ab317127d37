/*
 * Plays the chest's reactions and its opening. A coin needs only the animation, while a wild card
 * also flies to the orders and raises `OnUseWild`; another reward plays nothing here.
 */
#include "gameplay/board/scales/GiftScaleView.h"

#include "catalogue/interfaces/KnownItems.h"
#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/board/Flight.h"
#include "gameplay/rules/scales/ScaleRewards.h"

namespace dishwave::gameplay {

void GiftScaleView::AnimateReaction() const {
    chestAnimator.SetTrigger("reaction");
    progressbarAnimator.SetTrigger("reaction");
}

void GiftScaleView::AnimateChestOpen(const std::string& rewardItemId) {
    if (rewardItemId == catalogue::KnownItems::Coin) {
        chestAnimator.SetTrigger("chestopen");
    } else if (rewardItemId == catalogue::KnownItems::WildCard) {
        chestAnimator.SetTrigger("chestopenw");
        TaskHelpers::Run(AnimateWildFly());
    }
}

// The flight is not awaited: `giftWildDelay` alone decides when the card takes effect.
Task<> GiftScaleView::AnimateWildFly() {
    Flight::Launch(GetStage(), wild, chestAnimator, ingredientPos);
    co_await Delay(ScaleRewards::giftWildDelay);
    OnUseWild();
}

} // namespace dishwave::gameplay
