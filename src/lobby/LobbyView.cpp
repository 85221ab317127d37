#include "lobby/LobbyView.h"

namespace dishwave::lobby {

void LobbyView::SetStateLobbyPanels(bool isOn) const {
    topPanel.SetActive(isOn);
    bottomPanel.SetActive(isOn);
    bottomUpgradingPanel.SetActive(isOn);
}

void LobbyView::SetUpgradingState(bool isActive) const {
    lobbyAnimator.SetBool("IsUpgradingSate", isActive);
}

void LobbyView::MakeHammersNotInteractable() const {}

Vec2 LobbyView::RewardDestination(const std::string& /*itemId*/, float /*playButtonLift*/) const {
    return topPanel.Position();
}

} // namespace dishwave::lobby
