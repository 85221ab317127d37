// The root of a level's scene. It holds every widget of the board, for the presenters that drive them.
#pragma once

#include "gameplay/rules/boosters/BoosterDataEntities.h"
#include "gameplay/rules/deck/DeckViewEntities.h"
#include "platform/animation/Animator.h"
#include "platform/scene/View.h"

namespace dishwave::gameplay {

class BlockerCounterView;
class BottomPanelView;
class FailScaleLimitView;
class GiftScaleView;
class IngredientsDeckView;
class LevelBlockersView;
class SpeedScaleView;
class TopPanelView;

struct GameplayViewEntity {
    IngredientDeckViewEntity ingredientsDeck;
    BottomPanelViewEntity bottomPanel;
};

class GameplayView final : public View {
public:
    GameplayView();

    void SetViewEntity(const GameplayViewEntity& viewEntity);
    // Gives an order's panel, or a card's cover, its place on the board.
    void InitializeRecipe(const Transform& recipePanel) const;
    void InitializeCardBlocker(const Transform& cover) const;
    void AnimateWildBooster(const Transform& target) const;
    void AnimateMaxLoyaltyBooster() const;
    void AnimateFailBackground() const { failBackground.SetTrigger("Fill"); }
    // How many more covers the player's booster will open. At none, the counter soon goes.
    void ShowBlockerCounter(int amount);

    const ViewRef<IngredientsDeckView> ingredientsDeckView;
    const ViewRef<TopPanelView> topPanelView;
    const ViewRef<BottomPanelView> bottomPanelView;
    const ViewRef<GiftScaleView> giftScale;
    const ViewRef<SpeedScaleView> speedScaleView;
    const ViewRef<FailScaleLimitView> failScaleLimitView;
    const ViewRef<LevelBlockersView> levelBlockersView;

    Event<BoosterConfigViewEntity> OnBoosterClicked;
    Event<> OnSettingsClicked;
    Event<> OnBuyCoinsClicked;
    Event<IngredientCardViewEntity> OnUpdatedCardView;
    Event<bool> OnApplicationPaused;

private:
    void OnCreated() override;

    ViewRef<BlockerCounterView> blockerCounter;
    Transform recipeParent = Field("recipeParent");
    Transform cardBlockerParent = Field("cardBlockerParent");
    Animator failBackground = Field("failBackground");
};

} // namespace dishwave::gameplay
