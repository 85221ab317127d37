#include "services/push/NotificationModuleGlobalInstaller.h"

#include "services/push/GameNotificationManager.h"

namespace dishwave::services {

void NotificationModuleGlobalInstaller::Install(Container& root, Container& /*module*/) const {
    root.Bind<INotificationManager, GameNotificationManager>();
}

} // namespace dishwave::services
