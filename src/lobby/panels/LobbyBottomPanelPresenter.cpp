/*
 * Wires the panel's buttons to navigation and to the upgrade mode. InjectTo picks what the play
 * button does once, from the state of the world at that moment. The upgrade mode itself lives in
 * WorldUpgradeModel, where both the upgrade button and, in a finished world, the play button
 * change it.
 */
#include "lobby/panels/LobbyBottomPanelPresenter.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::lobby {

namespace AudioNames = audio::AudioNames;
namespace NavigationRoutes = navigation::NavigationRoutes;

namespace {

constexpr Seconds playCooldown = 500ms;

} // namespace

void LobbyBottomPanelPresenter::InjectTo(const ViewRef<LobbyBottomPanelView>& view) {
    panelView = view;
    Listen(panelView->OnDestroyPanel, [this] { EndFlows(); });
    SetUpPlayButton();
    SetUpUpgradeButton();
    OpenOnTap(panelView->MapWorldsClicked, NavigationRoutes::MapWordsPopup);
    OpenOnTap(panelView->OnSettingsClicked, NavigationRoutes::SettingsPopup);
    OpenOnTap(panelView->OnStoreClicked, NavigationRoutes::StorePopup);
}

void LobbyBottomPanelPresenter::SetUpPlayButton() {
    panelView->SetPlayButtonLevelText(std::to_string(worldModel.GetShownLevel().order));
    if (!worldModel.IsAllLevelsCompleted()) {
        Listen(panelView->PlayClicked, [this] { Play(); });
        // The cooldown also runs at the start, so a tap in the first half second after the panel
        // appears is ignored.
        TaskHelpers::Run(SetPlayCooldown());
    } else if (!worldModel.IsLastWorld(sequenceCollection)) {
        Listen(panelView->PlayClicked, [this] { worldUpgradeModel.IsUpgradingStateActive.Set(true); });
    } else {
        panelView->ShowUnderConstruction();
    }
}

void LobbyBottomPanelPresenter::SetUpUpgradeButton() {
    ReactiveProperty<bool>& isUpgrading = worldUpgradeModel.IsUpgradingStateActive;
    Listen(panelView->UpgradeClicked, [this, &isUpgrading] {
        audioManager.PlaySound(AudioNames::GeneralTap);
        isUpgrading.Set(!isUpgrading.Value());
    });
    // The sound follows the mode and not the tap, so it is heard too when the play button switches
    // the mode on.
    Keep(isUpgrading.AddListener(
        [this](bool isOn) {
            audioManager.PlaySound(isOn ? AudioNames::GeneralPopupOpen : AudioNames::GeneralPopupClose);
        },
        false));
    Keep(worldUpgradeModel.UpgradableItems.AddListener(
        [this] { panelView->SetHammerUpgradeAvailable(worldUpgradeModel.CanUpgradeAny()); }, true));
}

void LobbyBottomPanelPresenter::OpenOnTap(Event<>& tapped, navigation::Route route) {
    // The route is captured by value, because the handler runs long after this call has returned.
    Listen(tapped, [this, route] {
        audioManager.PlaySound(AudioNames::GeneralTap);
        TaskHelpers::Run(navigation.Navigate(route));
    });
}

// A second tap 200 ms after the first falls within the cooldown and does not open the popup again.
void LobbyBottomPanelPresenter::Play() {
    if (!isPlayButtonInCooldown) {
        TaskHelpers::Run(SetPlayCooldown());
        TaskHelpers::Run(navigation.Navigate(NavigationRoutes::LevelStartPopup));
    }
}

// Play starts this only while the flag is down, so waits begun by taps do not overlap and lower it
// too early.
Task<> LobbyBottomPanelPresenter::SetPlayCooldown() {
    isPlayButtonInCooldown = true;
    co_await Delay(playCooldown);
    isPlayButtonInCooldown = false;
}

} // namespace dishwave::lobby
