#pragma once

#include "platform/di/Container.h"

namespace dishwave::gameplay {

// The popups around a level: their routes and their views.
void InstallFlow(Container& root, Container& module);

} // namespace dishwave::gameplay
