#pragma once

#include "platform/di/Container.h"

namespace dishwave::gameplay {

// The lessons of the early levels, and what opens them.
void InstallTutorials(Container& root, Container& module);

} // namespace dishwave::gameplay
