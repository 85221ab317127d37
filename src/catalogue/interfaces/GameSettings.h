// The few numbers that hold for the whole game.
#pragma once

#include "catalogue/interfaces/ClientCollection.h"

namespace dishwave::catalogue {

struct GameSettings {
    // In coins.
    int fullLivesPrice = 0;
    // Raising it asks every player for their consent again.
    int gDPRVersion = 0;
    // How many card blockers one booster clears in a level.
    int antiCardBoosterUsages = 0;
    // In seconds.
    int oneLifeRechargeTime = 1800;
    // Shown in the lobby once every world is completed.
    TemplatePath worldUnderConstructionPrefab;
};

} // namespace dishwave::catalogue
