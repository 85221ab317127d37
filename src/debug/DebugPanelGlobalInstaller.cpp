#include "debug/DebugPanelGlobalInstaller.h"

#include "debug/SROptionsBridge.h"

namespace dishwave::debug {

void DebugPanelGlobalInstaller::Install(Container& root, Container& module) const {
    module.Bind<SROptionsBridge>();
    root.BindFromResolveGetter<ISrOptionsBridge, SROptionsBridge>(module);
}

} // namespace dishwave::debug
