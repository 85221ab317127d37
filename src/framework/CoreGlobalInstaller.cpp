/*
 * Binds the shared services at the root and leaves the module's own container untouched. Only the
 * event bus is built by a function, since it needs a signal declared on it first.
 */
#include "framework/CoreGlobalInstaller.h"

#include "framework/ApplicationCycleTracker.h"
#include "framework/BaseCommandExecutor.h"
#include "framework/BigNumberFormatter.h"
#include "framework/ResourcesAssetProvider.h"
#include "framework/SceneObjectFactory.h"
#include "framework/SignalEventBus.h"
#include "framework/TypeKeysProviderDefault.h"
#include "framework/interfaces/ViewComponents.h"
#include "platform/scene/BindViews.h"

namespace dishwave::inline framework {
namespace {

std::shared_ptr<IEventBus> MakeEventBus() {
    auto eventBus = std::make_shared<SignalEventBus>();
    // Declared before anyone gets the bus, because firing or subscribing to an undeclared signal
    // throws.
    eventBus->DeclareSignal<OnApplicationQuitSignal>();
    return eventBus;
}

} // namespace

void CoreGlobalInstaller::Install(Container& root, Container& /*module*/) const {
    root.Bind<IAssetProvider, ResourcesAssetProvider>();
    root.Bind<ISceneObjectFactory, SceneObjectFactory>();

    // Transient, since an executor keeps its own command list and current index, which two users
    // must not share.
    root.Bind<ICommandExecutor, BaseCommandExecutor>().AsTransient();
    root.Bind<IBigNumberFormatter, BigNumberFormatter>().AsTransient();
    root.Bind<ITypeKeysProvider, TypeKeysProviderDefault>();
    BindViews<LifecycleEventWrapperComponent, AnimatorUtil>(root);

    root.BindFactory<IEventBus>(MakeEventBus);
    // Made without waiting for someone to ask for it.
    root.Bind<ApplicationCycleTracker>().NonLazy();
}

} // namespace dishwave::inline framework
