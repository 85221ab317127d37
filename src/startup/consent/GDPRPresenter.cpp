/*
 * Listens to the view's two events. A click on a link only sends analytics, while acceptance
 * writes the current policy version to the preferences and then opens the loader. The name of the
 * preference is not fixed here but arrives as a route parameter from whoever opened the popup.
 */
#include "startup/consent/GDPRPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "player/interfaces/AnalyticNamesOld.h"
#include "player/interfaces/IAnalytics.h"
#include "startup/loader/LoaderRequest.h"

namespace dishwave::startup {

using namespace navigation;
using namespace player;

void GDPRPresenter::AfterSpawn() {
    Listen(popupView->OnAcceptClicked, [this] { TaskHelpers::Run(AcceptPolicy()); });
    Listen(popupView->OnTextClicked, [this](bool isTermsOfUse) { SendPolicyClickedAnalyticsEvent(isTermsOfUse); });
}

Task<> GDPRPresenter::AcceptPolicy() {
    const auto preferenceKey = GetRouteParameter<std::string>(NavigationParams::GDPRVersionKey);
    // Checked before anything is stored, since without a name the acceptance could not be saved
    // and the player would be asked again.
    if (preferenceKey.empty()) {
        throw std::invalid_argument(
            "Unable to find Policy Version key! Did u pass parameters while opening popup GDPRPresenter ?");
    }
    Log::Info("Policy Accepted!");
    // Written before the loader opens, so that a game closed during loading does not ask again.
    // GDPRProvider compares this number at the next start.
    preferences.SetInt(preferenceKey, gameSettings.gDPRVersion);
    analytics->SendEventOld(AnalyticEventNamesOld::GdprAccept);

    co_await navigation->NavigateAndWaitForClose(NavigationRoutes::LobbyLoading, LoaderRequest());
    Close();
}

void GDPRPresenter::SendPolicyClickedAnalyticsEvent(bool isTermsOfUse) const {
    analytics->SendEventOld(isTermsOfUse ? AnalyticEventNamesOld::TermsOfUsePress
                                         : AnalyticEventNamesOld::PrivacyPolicyPress,
                            {{AnalyticAdditionalParametersNames::CurrentWindow, CurrentWindowName()}});
}

} // namespace dishwave::startup
