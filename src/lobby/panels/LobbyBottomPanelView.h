// The bottom of the lobby: the play button, the ways to everything else, and the strip of the world's dishes.
#pragma once

#include "lobby/showcase/DishesShowcasePanelView.h"

namespace dishwave::lobby {

// The sign that stands in the play button's place when every level has been played.
class ButtonUnderConstruction final : public View {
public:
    void ShowToolTip();

private:
    void OnStarted() override;

    Transform toolTip = Field("toolTip");
    Button button = Field("button");
    Tween hiding;
};

class LobbyBottomPanelView final : public View {
public:
    Event<> PlayClicked;
    Event<> UpgradeClicked;
    Event<> MapWorldsClicked;
    Event<> OnSettingsClicked;
    Event<> OnStoreClicked;
    Event<> OnDestroyPanel;

    const Button playButton = Field("playButton");
    const ViewRef<DishesShowcasePanelView> dishesShowcasePanelView = Field("dishesShowcasePanelView");

    void SetPlayButtonLevelText(const std::string& level) const { playButtonLevelText.SetText(level); }
    void ShowUnderConstruction() const;
    void SetHammerUpgradeAvailable(bool isUpgradeAvailable) const;
    // For good.
    void MakeUpdateHammerNotInteractable();

private:
    void OnCreated() override;
    void OnDestroyed() override { OnDestroyPanel(); }

    Button upgradeButton = Field("upgradeButton");
    Button mapWorldsButton = Field("mapWorldsButton");
    Button settingsButton = Field("settingsButton");
    Button storeButton = Field("storeButton");
    Label playButtonLevelText = Field("playButtonLevelText");
    Animator upgradeButtonAnimator = Field("upgradeButtonAnimator");
    Transform upgradeButtonNotification = Field("upgradeButtonNotification");
    Transform upgradeHammer = Field("upgradeHammer");
    Transform updateHammerDisabled = Field("updateHammerDisabled");
    ViewRef<ButtonUnderConstruction> buttonUnderConstruction = Field("buttonUnderConstruction");
    bool isUpgradeNotInteractable = false;
};

} // namespace dishwave::lobby
