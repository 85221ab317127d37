#pragma once

#include "platform/di/Container.h"

namespace dishwave::gameplay {

// What stands round the deck: the orders, the goals and limits, the booster buttons and the two scales.
void InstallWidgets(Container& root, Container& module);

} // namespace dishwave::gameplay
