// The base of whatever drives a window. A presenter is made for one opening and closes once. Its own flows keep it
// alive beyond that; what it listens to ends when it has closed, and so does any flow that takes WhileOpen().
#pragma once

#include "navigation/interfaces/INavigation.h"

namespace dishwave::inline platform {
class Container;
}
namespace dishwave::player {
class IAnalytics;
}
namespace dishwave::services {
class ICrashlyticsManager;
}

namespace dishwave::navigation {

class NavigationRoutePresenter : public INavigationRoutePresenter,
                                 public Listener,
                                 public std::enable_shared_from_this<NavigationRoutePresenter> {
public:
    virtual void InjectServices(Container& container);

    Task<> Open(Route route, RouteParameters parameters, PopupLayer popupLayer, INavigation* navigation) final;
    void Close() final { Close(std::any()); }
    // The response goes to whoever waits for this window.
    void Close(std::any response);

protected:
    virtual Task<> AfterInit();
    virtual Task<> BeforeClose() { co_return; }
    virtual Task<> OnClose() { co_return; }
    // Navigation and the waiting caller have been told by now.
    virtual Task<> AfterClose() { co_return; }

    template <class T>
    [[nodiscard]] T GetRouteParameter(const std::string& parameterId, T defaultValue = {}) const {
        const auto found = routeParameters.find(parameterId);
        return found != routeParameters.end() ? std::any_cast<T>(found->second) : defaultValue;
    }
    [[nodiscard]] const RouteParameters& GetAllRouteParameters() const { return routeParameters; }

    [[nodiscard]] std::string CurrentWindowName() const { return std::string(route.path); }
    [[nodiscard]] std::string PreviousWindowName() const { return navigation->GetPreviousWindow(); }
    void SendWidowChangedAnalyticsEvent(bool isOpen) const;

    // True from the first call of Close.
    [[nodiscard]] bool IsClosing() const { return isClosing; }
    [[nodiscard]] CancellationToken WhileOpen() const { return whileOpen.Token(); }

    player::IAnalytics* analytics = nullptr;
    services::ICrashlyticsManager* crashlyticsManager = nullptr;
    INavigation* navigation = nullptr;
    Route route;
    PopupLayer popupLayer = PopupLayer::Normal;

private:
    Task<> RunClose(std::any response);

    RouteParameters routeParameters;
    CancellationSource whileOpen;
    bool isClosing = false;
};

} // namespace dishwave::navigation
