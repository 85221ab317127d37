/*
 * Binds CrashlyticsManager in the root as the implementation of ICrashlyticsManager, leaving the
 * module's container unused.
 */
#include "services/crashes/CrashlyticsModuleGlobalInstaller.h"

#include "services/crashes/CrashlyticsManager.h"

namespace dishwave::services {

void CrashlyticsModuleGlobalInstaller::Install(Container& root, Container& /*module*/) const {
    root.Bind<ICrashlyticsManager, CrashlyticsManager>();
}

} // namespace dishwave::services
