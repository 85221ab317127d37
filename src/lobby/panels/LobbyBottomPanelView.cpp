/*
 * Passes the clicks of the panel's buttons on as events and shows the states of the play and
 * upgrade buttons. It decides nothing itself; its owner listens and calls back.
 */
#include "lobby/panels/LobbyBottomPanelView.h"

namespace dishwave::lobby {

namespace {

constexpr Seconds toolTipTime = 2s;

} // namespace

void ButtonUnderConstruction::OnStarted() {
    Listen(button.Clicked(), [this] { ShowToolTip(); });
    ShowToolTip();
}

void ButtonUnderConstruction::ShowToolTip() {
    toolTip.SetActive(true);
    // The earlier wait is dropped, or it would hide the tip too soon: after a tap at 1.5 seconds
    // the tip stays until 3.5, not 2.
    hiding.Kill();
    hiding = Animate().Wait(toolTipTime).Call([this] { toolTip.SetActive(false); });
}

void LobbyBottomPanelView::OnCreated() {
    Forward(playButton.Clicked(), PlayClicked);
    Forward(upgradeButton.Clicked(), UpgradeClicked);
    Forward(mapWorldsButton.Clicked(), MapWorldsClicked);
    Forward(settingsButton.Clicked(), OnSettingsClicked);
    Forward(storeButton.Clicked(), OnStoreClicked);
}

void LobbyBottomPanelView::ShowUnderConstruction() const {
    playButton.SetInteractable(false);
    buttonUnderConstruction.SetActive(true);
}

void LobbyBottomPanelView::SetHammerUpgradeAvailable(bool isUpgradeAvailable) const {
    if (!isUpgradeNotInteractable) {
        upgradeButtonAnimator.SetBool("upgrade", isUpgradeAvailable);
        upgradeButtonNotification.SetActive(isUpgradeAvailable);
    }
}

void LobbyBottomPanelView::MakeUpdateHammerNotInteractable() {
    // Must come before the flag is set, because from then on SetHammerUpgradeAvailable ignores
    // every call.
    SetHammerUpgradeAvailable(false);
    isUpgradeNotInteractable = true;
    upgradeButton.SetInteractable(false);
    upgradeHammer.SetActive(false);
    updateHammerDisabled.SetActive(true);
}

} // namespace dishwave::lobby
