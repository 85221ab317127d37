#include "gameplay/board/scales/GiftScalePresenter.h"

#include "catalogue/interfaces/KnownItems.h"
#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::gameplay {

using namespace audio;
using namespace catalogue;

void GiftScalePresenter::InjectTo(const ViewRef<GiftScaleView>& giftScaleView, const Transform& ingredientFlyTarget) {
    giftScale.ResetAndFillFrom(giftScales.GetItemById(levelConfig.GetLevel().giftScaleConfig));
    view = giftScaleView;
    view.SetActive(giftScale.HasScale());
    if (!giftScale.HasScale()) {
        return;
    }
    Keep(view.Lifetime().OnCancel([this] { EndFlows(); }));
    Keep(gameState.LevelLifetime().OnCancel([this] { EndFlows(); }));
    view->Inject(ingredientFlyTarget);
    Listen(view->OnUseWild, [this] { manager.UseGiftWild(); });
    Keep(giftScale.totalCollectedHearts.AddListener([this] { OnHeartsUpdated(); }, true));
}

void GiftScalePresenter::OnHeartsUpdated() {
    view->SetProgress(giftScale.Progress());
    if (giftScale.IsFull()) {
        TaskHelpers::Run(CollectGiftScale());
    } else {
        view->AnimateReaction();
    }
}

void GiftScalePresenter::Settle() {
    // A wild card is of no use once the level is won, no more than the speed bar's, so a chest that holds one stays
    // shut rather than send it flying to the orders for nothing.
    if (giftScale.IsFull() && giftScale.Reward().itemId != KnownItems::WildCard) {
        OpenChest();
    }
    // Ends the opening that was on its way.
    EndFlows();
}

Task<> GiftScalePresenter::CollectGiftScale() {
    co_await Delay(ScaleRewards::giftOpeningDelay);
    OpenChest();
}

void GiftScalePresenter::OpenChest() {
    audio.PlaySound(AudioNames::GiftScaleCollect);
    if (const auto reward = rewards.CollectGift()) {
        view->AnimateChestOpen(reward->itemId);
        audio.PlaySound(AudioNames::GiftScaleFilled);
    }
}

} // namespace dishwave::gameplay
