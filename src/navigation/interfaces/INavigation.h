// The window manager, and the only way to open a screen or a popup. None of its tasks ever fails:
// what goes wrong is logged.
#pragma once

#include "navigation/interfaces/NavigationParams.h"
#include "navigation/interfaces/NavigationRoutes.h"
#include "platform/tasks/Task.h"

namespace dishwave::navigation {

class INavigation;

class INavigationRoutePresenter {
public:
    virtual ~INavigationRoutePresenter() = default;

    virtual Task<> Open(Route route, RouteParameters parameters, PopupLayer popupLayer, INavigation* navigation) = 0;
    virtual void Close() = 0;
};

class INavigation {
public:
    virtual ~INavigation() = default;

    // Ends when the window has opened. A route that is open already is not opened again.
    virtual Task<> Navigate(Route route, NavigateRequest request = {}) = 0;

    // Ends when the window has closed, with its answer: T{} when it gave none or could not be opened.
    // If the route is open already, the answer is that window's.
    template <class T = void>
    Task<T> NavigateAndWaitForClose(Route route, NavigateRequest request = {}) {
        [[maybe_unused]] const std::any response = co_await NavigateForResponse(route, std::move(request));
        if constexpr (!std::is_void_v<T>) {
            co_return response.has_value() ? std::any_cast<T>(response) : T{};
        }
    }

    [[nodiscard]] virtual Route GetCurrentWindow() const = 0;
    // The path of the window opened before the current one, or of the only one.
    [[nodiscard]] virtual std::string GetPreviousWindow() const = 0;

    // For presenters, when they have closed.
    virtual void Closed(const INavigationRoutePresenter& presenter, std::any callbackResponse) = 0;

    // Raised just before a window's presenter opens.
    Event<Route> OnOpenWindowHandler;
    Event<Route> OnCloseWindowHandler;

private:
    virtual Task<std::any> NavigateForResponse(Route route, NavigateRequest request) = 0;
};

} // namespace dishwave::navigation
