#pragma once

#include "platform/di/Container.h"

namespace dishwave::gameplay {

// The level on the screen: its route, the deck, the covers on cards and the bombs.
void InstallBoard(Container& root, Container& module);

} // namespace dishwave::gameplay
