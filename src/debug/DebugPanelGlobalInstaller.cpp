/*
 * Binds the tools in the module's own container and gives the root the panel, its views and two
 * interfaces.
 */
#include "debug/DebugPanelGlobalInstaller.h"

#include "debug/DebugPanelManager.h"
#include "platform/options/OptionsPanelView.h"
#include "platform/scene/BindViews.h"

namespace dishwave::debug {

void DebugPanelGlobalInstaller::Install(Container& root, Container& module) const {
    module.Bind<SROptionsBridge>();
    module.Bind<ProfileTools>();
    module.Bind<DebugPanelManager>();

    root.Bind<OptionsPanel>();
    BindViews<OptionsPanelView>(root);
    // The manager takes the concrete bridge instead, for the setter that this interface lacks.
    root.BindFromResolveGetter<ISrOptionsBridge, SROptionsBridge>(module);
    root.BindFromResolveGetter<IDebugPanelProvider, DebugPanelManager>(module);
    root.BindInitializable<DebugPanelManager>(module);
}

} // namespace dishwave::debug
