/*
 * Switches the lobby's panels between their states and tells a flying reward where to land.
 */
#include "lobby/LobbyView.h"

namespace dishwave::lobby {

void LobbyView::SetStateLobbyPanels(bool isOn) const {
    topPanel.SetActive(isOn);
    bottomPanel.SetActive(isOn);
    bottomUpgradingPanel.SetActive(isOn);
}

void LobbyView::SetUpgradingState(bool isActive) const {
    // The name has to match the animator's parameter letter for letter.
    lobbyAnimator.SetBool("IsUpgradingSate", isActive);
}

void LobbyView::MakeHammersNotInteractable() const {
    topPanel->hammersPanel->MakePanelNotInteractable();
    bottomPanel->MakeUpdateHammerNotInteractable();
}

Vec2 LobbyView::RewardDestination(const std::string& itemId, float playButtonLift) const {
    using namespace catalogue::KnownItems;
    if (itemId == Hammer) {
        return topPanel->hammersPanel->IconTransform().Position();
    }
    if (itemId == Coin) {
        return topPanel->coinsPanel->IconTransform().Position();
    }
    if (itemId == Life) {
        return topPanel->heartsPanel->HeartsTransform().Position();
    }
    const Transform& playButton = bottomPanel->playButton;
    // Items without a counter land here. With a height of 200, a lift of 0.25 adds 50 to y, and a
    // lift of 0 keeps the button's own position.
    return playButton.Position() + Vec2{0, playButton.Size().y * playButtonLift};
}

} // namespace dishwave::lobby
