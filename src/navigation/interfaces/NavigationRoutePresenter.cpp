/*
 * Takes a window's presenter from its opening to its end. Open stores what the window was asked
 * for and hands over to AfterInit, which subclasses extend. Close starts RunClose once, which runs
 * the closing hooks, ends what still listens or waits, and only then reports to navigation.
 * InjectServices has to come before Open, which already uses the crash service.
 */
#include "navigation/interfaces/NavigationRoutePresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/di/Container.h"
#include "platform/log/Log.h"
#include "player/interfaces/IAnalytics.h"
#include "services/interfaces/ICrashlyticsManager.h"

namespace dishwave::navigation {

void NavigationRoutePresenter::InjectServices(Container& container) {
    analytics = &container.Resolve<player::IAnalytics>();
    crashlyticsManager = &container.Resolve<services::ICrashlyticsManager>();
}

// Not a coroutine itself: the fields are set during the call, before AfterInit or any override of
// it reads them.
Task<> NavigationRoutePresenter::Open(Route openedRoute, RouteParameters parameters, PopupLayer layer,
                                      INavigation* opener) {
    route = openedRoute;
    routeParameters = std::move(parameters);
    popupLayer = layer;
    navigation = opener;
    // The key is the kind of window, so the store popup is recorded as "Popup" with "StorePopup",
    // apart from the key "Scene".
    crashlyticsManager->SetCustomKey(std::string(ToString(route.entityType)), {CurrentWindowName()});
    return AfterInit();
}

Task<> NavigationRoutePresenter::AfterInit() {
    SendWidowChangedAnalyticsEvent(true);
    co_return;
}

void NavigationRoutePresenter::Close(std::any response) {
    // The first call wins: a later one, even from inside a hook, is dropped along with its
    // response.
    if (!std::exchange(isClosing, true)) {
        TaskHelpers::Run(RunClose(std::move(response)));
    }
}

Task<> NavigationRoutePresenter::RunClose(std::any response) {
    // Whatever a hook does, the rest follows, or the view would stay and its route could never be opened again.
    for (const auto hook : {&NavigationRoutePresenter::BeforeClose, &NavigationRoutePresenter::OnClose}) {
        // The try is inside the loop so that a failing BeforeClose does not skip OnClose, which
        // takes a popup's view away.
        try {
            co_await (this->*hook)();
        } catch (const std::exception& error) {
            Log::Fault("{} failed while closing: {}", route.ToString(), error.what());
        } catch (const Cancelled&) { // NOLINT(bugprone-empty-catch): the view that it waited for is gone already.
        }
    }
    StopListening();
    // Also ends a popup's spawn that is still under way, since PopupPresenterBase passes it this
    // token.
    whileOpen.Cancel();
    navigation->Closed(*this, std::move(response));
    // Outside the try, so an exception from here cannot keep navigation from hearing of the close.
    co_await AfterClose();
}

void NavigationRoutePresenter::SendWidowChangedAnalyticsEvent(bool isOpen) const {
    using namespace player;
    analytics->SendEvent(AnalyticEventNames::WindowChanged,
                         {{AnalyticParametersNames::CurrentWindow, CurrentWindowName()},
                          {AnalyticParametersNames::PreviousWindow, PreviousWindowName()},
                          {AnalyticParametersNames::IsOpen, isOpen}});
}

} // namespace dishwave::navigation
