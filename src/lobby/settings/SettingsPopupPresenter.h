// The settings, from the lobby or from a level. A switch takes effect at once, and is saved when the popup is closed.
#pragma once

#include "lobby/LobbyPopupPresenter.h"
#include "lobby/settings/SettingsPopupView.h"
#include "services/interfaces/SupportMail.h"

namespace dishwave::lobby {

class SettingsPopupPresenter final : public LobbyPopupPresenter<SettingsPopupView> {
public:
    SettingsPopupPresenter(player::IUserProfile& userProfile, IHaptics& haptics,
                           const services::SupportMail& supportMail)
        : userProfile(userProfile), haptics(haptics), supportMail(supportMail) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Lobby/Settings/SettingsPopup"; }
    void AfterSpawn() override;

    void AcknowledgeSwitch(const std::string& userProperty, bool isOn) const;
    void SupportClickHandler() const;
    void SaveAndClose(const player::SettingsData& settingsData);

    player::IUserProfile& userProfile;
    IHaptics& haptics;
    const services::SupportMail& supportMail;
};

} // namespace dishwave::lobby
