/*
 * Binds the notification manager in the root container under its interface, and the console for
 * focus changes in the module's own container.
 */
#include "services/push/NotificationModuleGlobalInstaller.h"

#include "services/push/GameNotificationManager.h"
#include "services/push/NavigationConsole.h"

namespace dishwave::services {

void NotificationModuleGlobalInstaller::Install(Container& root, Container& module) const {
    module.Bind<NavigationConsole>();
    root.Bind<INotificationManager, GameNotificationManager>();
}

} // namespace dishwave::services
