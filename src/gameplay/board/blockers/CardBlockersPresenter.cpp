/*
 * Keeps one hidden cover for each blocker type the level needs and picks the one to show for the
 * card given to CoverTopCard. InjectTo fills covers through Adopt and has to run first, since the
 * later steps use the view it stores. CoverTopCard hides the covers that don't fit and leaves the
 * fitting one to Show, which turns dragging off; the cover's OnHidden turns it on again.
 */
#include "gameplay/board/blockers/CardBlockersPresenter.h"

#include "audio/interfaces/AudioNames.h"
#include "gameplay/board/deck/IngredientsDeckView.h"
#include "player/interfaces/AnalyticsSender.h"

namespace dishwave::gameplay {

using namespace player;

Task<> CardBlockersPresenter::InjectTo(ViewRef<GameplayView> gameplayView) {
    view = gameplayView;
    for (const catalogue::CardBlockerConfigDto& config : manager.GetBlockersToInstantiate()) {
        // Configs of one type share a cover. The config given here is only a start, as Show
        // replaces it with the blocker of the card at hand.
        if (!covers.contains(config.type)) {
            const Template source = co_await loader.LoadCardBlockerView(config.type);
            Adopt(config.type,
                  factory.CreateFromView<CardBlockerViewBase>(source, CardBlockerViewEntity{.dto = config}, false));
        }
    }
}

void CardBlockersPresenter::Adopt(BlockerType type, const ViewRef<CardBlockerViewBase>& cover) {
    view->InitializeCardBlocker(cover);
    audio.PlaySound(audio::AudioNames::ActivationBlockerCard);
    covers[type] = cover;
    // Hidden before the listeners below are attached, so this first hide reaches neither
    // dragEnable nor the analytics.
    cover->Hide();
    Listen(cover->OnSoundRequested, [this](const std::string& clip) { audio.PlaySound(clip); });
    Listen(cover->OnHidden, [this, type](bool wasActive, bool wasCompletedByUser) {
        // CoverTopCard also hides covers that are not showing. Without this test those hides would
        // enable dragging and be reported too.
        if (wasActive) {
            dragEnable.Set(true);
            AnalyticsSender::SendCardBlockerHideAnalyticsEvent(analytics, BlockerName(type), wasCompletedByUser);
        }
    });
}

void CardBlockersPresenter::LoadCardsAntiBlockers() {
    if (!manager.GetCardAntiBlockers().empty()) {
        antiBlockersLeft = settings.antiCardBoosterUsages;
        view->ShowBlockerCounter(antiBlockersLeft);
    }
}

void CardBlockersPresenter::CoverTopCard(const IngredientCardViewEntity& card) {
    const auto wanted = card.data->blocker ? covers.find(card.data->blocker->type) : covers.end();
    // Hiding comes before Show: when a chain follows ice, the ice cover's hide sets dragEnable to
    // true, then Show sets it to false. In the other order the chained card could be dragged.
    for (auto cover = covers.begin(); cover != covers.end(); ++cover) {
        if (cover != wanted) {
            cover->second->Hide();
        }
    }
    // A level's first card is always free, no card is covered twice, and none that lies face down.
    if (wanted != covers.end() && card.isFaceSide && card.data->order != 0 &&
        wanted->second->ViewEntity().blockedByCard.data != card.data) {
        Show(*wanted->second, card);
    }
}

void CardBlockersPresenter::Show(CardBlockerViewBase& cover, const IngredientCardViewEntity& card) {
    const catalogue::CardBlockerConfigDto& blocker = *card.data->blocker;
    const bool hasBooster = antiBlockersLeft > 0;
    dragEnable.Set(false);
    cover.SetViewEntity({.dto = blocker, .blockedByCard = card, .isAntiBlockerEnabled = hasBooster});
    cover.Show();
    view->ingredientsDeckView->DeactivateTopCardShirt();
    Increase(ShownCount(blocker.type));
    AnalyticsSender::SendCardBlockerShowAnalyticsEvent(analytics, BlockerName(blocker.type), blocker.param);
    // Uses the value read before the decrement: with 1 left, this cover gets the booster, the
    // counter shows 0, and the next cover gets none.
    if (hasBooster) {
        view->ShowBlockerCounter(--antiBlockersLeft);
    }
}

ReactiveProperty<int>& CardBlockersPresenter::ShownCount(BlockerType type) const {
    switch (type) {
    case BlockerType::Ice:
        return gameState.shownCardBlockerIceCount;
    case BlockerType::Chain:
        return gameState.shownCardBlockerChainCount;
    case BlockerType::Zip:
        return gameState.shownCardBlockerZipCount;
    // Liquid is counted as water, by the return below the switch.
    case BlockerType::Liquid:
        break;
    }
    return gameState.shownCardBlockerWaterCount;
}

} // namespace dishwave::gameplay
