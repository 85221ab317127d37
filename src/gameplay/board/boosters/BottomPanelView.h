// The bar below the board: the settings, the three boosters and the player's coins.
#pragma once

#include "gameplay/board/boosters/BoosterButtonView.h"

namespace dishwave::gameplay {

// Gives the board a single place to draw the boosters and coins and to hear their taps. It decides
// nothing about a use itself: it raises an event, and the caller starts the matching animation.
class BottomPanelView final : public View {
public:
    // Can be const because the changes are made in the child views, not in the panel's own fields.
    void SetViewEntity(const BottomPanelViewEntity& viewEntity) const;
    void AnimateWildBooster(const Transform& ingredientTransform) const {
        wildBoosterButtonView->AnimateWildBooster(ingredientTransform);
    }
    // Takes no target, unlike the wild booster, since the rocket flies to a fixed place on the
    // panel's rocketTarget.
    void AnimateMaxLoyaltyBooster() const { maxLoyaltyBoosterButtonView->AnimateMaxLoyaltyBooster(rocketTarget); }

    [[nodiscard]] ViewRef<BoosterButtonView> WildBoosterButtonView() const { return wildBoosterButtonView; }
    [[nodiscard]] ViewRef<BoosterButtonView> LoyaltyBoosterButtonView() const { return maxLoyaltyBoosterButtonView; }
    [[nodiscard]] ViewRef<BoosterButtonView> UndoBoosterButtonView() const { return undoBoosterButtonView; }

    // The entity passed is a temporary copy, so a listener that needs it after the call must copy
    // it.
    Event<const BoosterConfigViewEntity&> OnBoosterClick;
    Event<> OnSettingsClicked;
    Event<> OnBuyCoinsClicked;

private:
    void OnCreated() override;

    ViewRef<BoosterButtonView> wildBoosterButtonView = Field("wildBoosterButtonView");
    ViewRef<BoosterButtonView> maxLoyaltyBoosterButtonView = Field("maxLoyaltyBoosterButtonView");
    ViewRef<BoosterButtonView> undoBoosterButtonView = Field("undoBoosterButtonView");
    Button settingsButton = Field("settingsButton");
    Button buyCoinsButton = Field("buyCoinsButton");
    Label coinsLabel = Field("coinsLabel");
    Transform rocketTarget = Field("rocketTarget");
};

} // namespace dishwave::gameplay
