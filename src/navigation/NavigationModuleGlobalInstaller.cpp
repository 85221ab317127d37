/*
 * Makes Navigation in the module's own container and lets the root reach it through INavigation;
 * the popup spawner is bound in the root itself.
 */
#include "navigation/NavigationModuleGlobalInstaller.h"

#include "navigation/Navigation.h"
#include "navigation/PopupsViewsSpawner.h"

namespace dishwave::navigation {

void NavigationModuleGlobalInstaller::Install(Container& root, Container& module) const {
    module.Bind<INavigation, Navigation>();
    root.BindFromResolveGetter<INavigation>(module);
    root.Bind<IPopupsViewsSpawner, PopupsViewsSpawner>();
}

} // namespace dishwave::navigation
