/*
 * Runs the launch as a background task: it reports the launch, opens the empty scene, and then
 * picks the loader or the consent popup. It does not open the loader after the popup, because the
 * popup's presenter does that itself.
 */
#include "startup/consent/GDPRProvider.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "startup/loader/LoaderRequest.h"

namespace dishwave::startup {

using namespace navigation;

GDPRProvider::GDPRProvider(INavigation& navigation, player::IAnalytics& analytics,
                           const catalogue::GameSettings& gameSettings, const Preferences& preferences)
    : navigation(navigation), analytics(analytics), gameSettings(gameSettings), preferences(preferences) {
    Log::Info("GDPR");
}

void GDPRProvider::Initialize() {
    TaskHelpers::Run(Launch());
}

bool GDPRProvider::IsPolicyAcceptedAndVersionValid() const {
    // Only an exact match counts: an accepted 2 against a current 3 asks again.
    return preferences.GetInt(NavigationParams::GDPRVersionKey) == gameSettings.gDPRVersion;
}

Task<> GDPRProvider::Launch() {
    analytics.SendEvent(player::AnalyticEventNames::AppLaunchInitiated);
    co_await navigation.Navigate(NavigationRoutes::EmptyScene);
    if (IsPolicyAcceptedAndVersionValid()) {
        co_await navigation.Navigate(NavigationRoutes::LobbyLoading, LoaderRequest());
    } else {
        const std::string key = NavigationParams::GDPRVersionKey;
        // The key serves as both the parameter's name and its value, because the presenter looks
        // it up by that name and uses the value as the preference to write. The popup has to
        // outlive scene loads, as it stays open beneath the loader while the next scene comes in.
        co_await navigation.NavigateAndWaitForClose(NavigationRoutes::GDPRPopup,
                                                    {.parameters = {{key, key}}, .dontDestroyOnSceneLoad = true});
    }
}

} // namespace dishwave::startup
