/*
 * Carries the settings between the user profile and the popup. A flipped switch goes to audio or
 * haptics at once, while the profile is written only in SaveAndClose, from the state that the view
 * sends with its close event.
 */
#include "lobby/settings/SettingsPopupPresenter.h"

#include "player/interfaces/IAnalytics.h"

namespace dishwave::lobby {

using namespace player;
using audio::AudioNames::GeneralTap;

void SettingsPopupPresenter::AfterSpawn() {
    // The saved state goes in before the listeners are attached, so restoring it isn't taken for
    // the player's own taps, with their sound and analytics.
    popupView->SetUpLastState(userProfile.GetSettingsData());
    popupView->SetUserId(userProfile.UserId());

    Listen(popupView->OnCloseClicked, [this](const SettingsData& settingsData) { SaveAndClose(settingsData); });
    Listen(popupView->OnSupportClicked, [this] { SupportClickHandler(); });
    Listen(popupView->OnMusicChangedEvent, [this](bool isOn) {
        AcknowledgeSwitch(AnalyticUserProperties::IsMusicOn, isOn);
        audioManager->ToggleMusicSettings(isOn);
    });
    Listen(popupView->OnSoundChangedEvent, [this](bool isOn) {
        // Comes before the toggle, so the tap sound is asked for while the old setting still
        // holds.
        AcknowledgeSwitch(AnalyticUserProperties::IsSoundOn, isOn);
        audioManager->ToggleSFXSettings(isOn);
    });
    Listen(popupView->OnHapticChangedEvent, [this](bool isOn) {
        AcknowledgeSwitch(AnalyticUserProperties::IsHapticOn, isOn);
        haptics.SetEnabled(isOn);
    });
}

void SettingsPopupPresenter::AcknowledgeSwitch(const std::string& userProperty, bool isOn) const {
    audioManager->PlaySound(GeneralTap);
    analytics->SetUserProperty(userProperty, isOn);
}

void SettingsPopupPresenter::SupportClickHandler() const {
    supportMail.Compose();
    audioManager->PlaySound(GeneralTap);
    analytics->SendEvent(AnalyticEventNames::SupportPressed, AnalyticParametersNames::Place, CurrentWindowName());
}

void SettingsPopupPresenter::SaveAndClose(const SettingsData& settingsData) {
    audioManager->PlaySound(GeneralTap);
    userProfile.SetSettingsData(settingsData);
    Close();
}

} // namespace dishwave::lobby
