#pragma once

#include "navigation/interfaces/INavigation.h"
#include "platform/di/Container.h"

namespace dishwave::navigation {

// Every navigation to the route gets a fresh presenter, made in the module's container.
template <std::derived_from<INavigationRoutePresenter> Presenter>
void BindRoute(Container& root, Container& module, Route route) {
    root.BindFactory<INavigationRoutePresenter>([&module] { return module.Create<Presenter>(); }, route.ToString())
        .AsTransient();
}

} // namespace dishwave::navigation
