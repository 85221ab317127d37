#include "framework/CoreGlobalInstaller.h"

#include "framework/ResourcesAssetProvider.h"
#include "framework/SceneObjectFactory.h"

namespace dishwave::inline framework {

void CoreGlobalInstaller::Install(Container& root, Container& /*module*/) const {
    root.Bind<IAssetProvider, ResourcesAssetProvider>();
    root.Bind<ISceneObjectFactory, SceneObjectFactory>();
}

} // namespace dishwave::inline framework
