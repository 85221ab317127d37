/*
 * Joins the widgets of a level's scene into one view: calls go down to the widgets, and their
 * events come up through it. The constructor looks the widgets up by field name, and OnCreated
 * then relays clicks, card updates and the pause signal, so a listener needs to know only this
 * view. Panels and covers made elsewhere are hung under parents that the scene provides.
 */
#include "gameplay/board/GameplayView.h"

#include "gameplay/board/blockers/CardBlockerViews.h"
#include "gameplay/board/bombs/LevelBlockerViews.h"
#include "gameplay/board/boosters/BottomPanelView.h"
#include "gameplay/board/deck/IngredientsDeckView.h"
#include "gameplay/board/goals/FailScaleLimitView.h"
#include "gameplay/board/goals/TopPanelView.h"
#include "gameplay/board/scales/GiftScaleView.h"
#include "gameplay/board/scales/SpeedScaleView.h"
#include "platform/scene/Stage.h"

namespace dishwave::gameplay {
namespace {
constexpr Seconds emptyCounterStay = 1s;
}

GameplayView::GameplayView()
    : ingredientsDeckView(Field("ingredientsDeckView").As<ViewRef<IngredientsDeckView>>()),
      topPanelView(Field("topPanelView").As<ViewRef<TopPanelView>>()),
      bottomPanelView(Field("bottomPanelView").As<ViewRef<BottomPanelView>>()),
      giftScale(Field("giftScale").As<ViewRef<GiftScaleView>>()),
      speedScaleView(Field("speedScaleView").As<ViewRef<SpeedScaleView>>()),
      failScaleLimitView(Field("failScaleLimitView").As<ViewRef<FailScaleLimitView>>()),
      levelBlockersView(Field("levelBlockersView").As<ViewRef<LevelBlockersView>>()),
      blockerCounter(Field("blockerCounter").As<ViewRef<BlockerCounterView>>()) {}

void GameplayView::OnCreated() {
    // Hidden until the first ShowBlockerCounter, whatever state the scene was saved in.
    blockerCounter.SetActive(false);
    Forward(bottomPanelView->OnBoosterClick, OnBoosterClicked);
    Forward(bottomPanelView->OnSettingsClicked, OnSettingsClicked);
    Forward(bottomPanelView->OnBuyCoinsClicked, OnBuyCoinsClicked);
    Forward(ingredientsDeckView->OnUpdatedCardView, OnUpdatedCardView);
    Forward(GetStage().ApplicationPaused, OnApplicationPaused);
}

void GameplayView::SetViewEntity(const GameplayViewEntity& viewEntity) {
    ingredientsDeckView->SetViewEntity(viewEntity.ingredientsDeck);
    bottomPanelView->SetViewEntity(viewEntity.bottomPanel);
}

// Keeps the panel's placement relative to its parent, not its place on the screen, so the scene
// can move recipeParent and the panels follow.
void GameplayView::InitializeRecipe(const Transform& recipePanel) const {
    recipePanel.SetParent(recipeParent, Keeping::LocalPlacement);
}

void GameplayView::InitializeCardBlocker(const Transform& cover) const {
    cover.SetParent(cardBlockerParent, Keeping::LocalPlacement);
}

void GameplayView::AnimateWildBooster(const Transform& target) const {
    bottomPanelView->AnimateWildBooster(target);
}

void GameplayView::AnimateMaxLoyaltyBooster() const {
    bottomPanelView->AnimateMaxLoyaltyBooster();
}

// An amount of 2 leaves the counter up until a later call. With 0 it shows the zero for
// emptyCounterStay, one second, and then goes; a negative amount is treated the same way.
void GameplayView::ShowBlockerCounter(int amount) {
    blockerCounter.SetActive(true);
    blockerCounter->SetViewEntity(amount);
    if (amount <= 0) {
        Animate().Wait(emptyCounterStay).Call([this] { blockerCounter.SetActive(false); });
    }
}

} // namespace dishwave::gameplay
