// The lobby's scene: the place for the restaurant, and the panels above and below it.
#pragma once

#include "lobby/panels/LobbyBottomPanelView.h"
#include "lobby/panels/LobbyTopPanelView.h"
#include "lobby/upgrades/LobbyUpgradingBottomPanel.h"

namespace dishwave::lobby {

class LobbyView final : public View {
public:
    Event<> OnDestroyLobby;

    const ViewRef<LobbyTopPanelView> topPanel = Field("topPanel");
    const ViewRef<LobbyBottomPanelView> bottomPanel = Field("bottomPanel");
    const ViewRef<LobbyUpgradingBottomPanel> bottomUpgradingPanel = Field("bottomUpgradingPanel");
    const Transform worldRoot = Field("worldRoot");

    void SetStateLobbyPanels(bool isOn) const;
    // Swaps the bottom panel for the upgrade mode's, or back.
    void SetUpgradingState(bool isActive) const;
    // For when there is nothing left to spend hammers on.
    void MakeHammersNotInteractable() const;

    // Where a reward flies to: its counter, or else the play button, lifted by that share of its height.
    [[nodiscard]] Vec2 RewardDestination(const std::string& itemId, float playButtonLift = 0) const;

private:
    void OnDestroyed() override { OnDestroyLobby(); }

    Animator lobbyAnimator = Field("lobbyAnimator");
};

} // namespace dishwave::lobby
