// Asks the player to accept the terms of use and the privacy policy, notes the version that they accepted, and opens
// the loader. It closes only after the loader has.
#pragma once

#include "catalogue/interfaces/GameSettings.h"
#include "navigation/interfaces/PopupPresenter.h"
#include "platform/device/Preferences.h"
#include "startup/consent/GDPRView.h"

namespace dishwave::startup {

class GDPRPresenter final : public navigation::PopupPresenter<GDPRView> {
public:
    GDPRPresenter(const catalogue::GameSettings& gameSettings, Preferences& preferences)
        : gameSettings(gameSettings), preferences(preferences) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "GDPRPopup"; }
    void AfterSpawn() override;

    Task<> AcceptPolicy();
    void SendPolicyClickedAnalyticsEvent(bool isTermsOfUse) const;

    const catalogue::GameSettings& gameSettings;
    Preferences& preferences;
};

} // namespace dishwave::startup
