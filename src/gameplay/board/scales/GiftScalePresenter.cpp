#include "gameplay/board/scales/GiftScalePresenter.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::gameplay {

using namespace audio;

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
    if (giftScale.IsFull()) {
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
