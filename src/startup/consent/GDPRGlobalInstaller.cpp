/*
 * Binds the provider in the module and offers it to the root in two roles, as the player's
 * IGDPRProvider and as an initializable, whose start sets the launch going. It also ties the
 * popup's route to its presenter and registers the views.
 */
#include "startup/consent/GDPRGlobalInstaller.h"

#include "navigation/interfaces/BindRoute.h"
#include "platform/scene/BindViews.h"
#include "startup/consent/GDPRPresenter.h"
#include "startup/consent/GDPRProvider.h"

namespace dishwave::startup {

void GDPRGlobalInstaller::Install(Container& root, Container& module) const {
    module.Bind<GDPRProvider>();
    root.BindFromResolveGetter<player::IGDPRProvider, GDPRProvider>(module).NonLazy();
    root.BindInitializable<GDPRProvider>(module);

    navigation::BindRoute<GDPRPresenter>(root, module, navigation::NavigationRoutes::GDPRPopup);
    BindViews<GDPRView, ClickableText>(root);
}

} // namespace dishwave::startup
