#pragma once

#include "platform/di/Container.h"

namespace dishwave::app {

// Has every module of the game bind itself into the root.
void InstallModules(Container& root);

} // namespace dishwave::app
