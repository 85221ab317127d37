// Where the game starts. A player who has accepted the current terms goes straight to the loader; anybody else is
// asked first, and nobody logs in until they have said yes.
#pragma once

#include "catalogue/interfaces/GameSettings.h"
#include "navigation/interfaces/INavigation.h"
#include "platform/device/Preferences.h"
#include "platform/di/Container.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IGDPRProvider.h"

namespace dishwave::startup {

class GDPRProvider final : public player::IGDPRProvider, public IInitializable, public FlowOwner {
public:
    GDPRProvider(navigation::INavigation& navigation, player::IAnalytics& analytics,
                 const catalogue::GameSettings& gameSettings, const Preferences& preferences);

    void Initialize() override;
    [[nodiscard]] bool IsPolicyAcceptedAndVersionValid() const override;

private:
    Task<> Launch();

    navigation::INavigation& navigation;
    player::IAnalytics& analytics;
    const catalogue::GameSettings& gameSettings;
    const Preferences& preferences;
};

} // namespace dishwave::startup
