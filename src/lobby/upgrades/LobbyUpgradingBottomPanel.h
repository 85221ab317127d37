// Takes the bottom panel's place in upgrade mode: a way back, and one wide button that spends the hammers or,
// when they buy nothing, leads to the next level.
#pragma once

#include "platform/scene/View.h"

namespace dishwave::lobby {

class LobbyUpgradingBottomPanel final : public View {
public:
    static constexpr auto AutoUpgrade = "Auto Upgrade";
    static constexpr auto LetsPlay = "Let's Play";

    Event<> BackClicked;
    Event<> AutoUpgradeClicked;

    void SeUpgradeBtnText(bool canBeUpgraded) const {
        textButtonUpgrade.SetText(canBeUpgraded ? AutoUpgrade : LetsPlay);
    }
    void SetUpgradeBtnState(bool isInteractableBtn) const { autoUpgradeButton.SetInteractable(isInteractableBtn); }

private:
    void OnCreated() override {
        Forward(backButton.Clicked(), BackClicked);
        Forward(autoUpgradeButton.Clicked(), AutoUpgradeClicked);
    }

    Button backButton = Field("backButton");
    Button autoUpgradeButton = Field("autoUpgradeButton");
    Label textButtonUpgrade = Field("textButtonUpgrade");
};

} // namespace dishwave::lobby
