/*
 * Registers a route for each of the two error popups and binds their views and the support mail in
 * the root.
 */
#include "services/errors/ErrorsModuleGlobalInstaller.h"

#include "navigation/interfaces/BindRoute.h"
#include "platform/scene/BindViews.h"
#include "services/errors/ConnectionErrorPopupPresenter.h"
#include "services/errors/ErrorPopupPresenter.h"

namespace dishwave::services {

void ErrorsModuleGlobalInstaller::Install(Container& root, Container& module) const {
    using namespace navigation;
    // ErrorPopupPresenter takes this in its constructor, so it has to be bound for that popup to
    // be created.
    root.Bind<SupportMail>();
    BindRoute<ErrorPopupPresenter>(root, module, NavigationRoutes::ErrorPopup);
    BindRoute<ConnectionErrorPopupPresenter>(root, module, NavigationRoutes::ConnectionErrorPopup);
    BindViews<ErrorPopupView, ConnectionErrorPopupView>(root);
}

} // namespace dishwave::services
