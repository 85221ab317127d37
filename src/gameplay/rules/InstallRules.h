#pragma once

#include "platform/di/Container.h"

namespace dishwave::gameplay {

// Binds the models and managers of a level. They live as long as the game, and every level resets them.
void InstallRules(Container& module);

} // namespace dishwave::gameplay
