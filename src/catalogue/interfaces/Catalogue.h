// All the content that the game ships with. The root container has each member under its own type, so a class asks
// for just the collections that it reads: `const RecipesCollection&`.
#pragma once

#include "catalogue/interfaces/GameSettings.h"
#include "catalogue/interfaces/Items.h"
#include "catalogue/interfaces/LevelProlongation.h"
#include "catalogue/interfaces/Recipes.h"
#include "catalogue/interfaces/Scales.h"
#include "catalogue/interfaces/Worlds.h"

namespace dishwave::catalogue {

struct Catalogue {
    GameSettings gameSettings;
    BoostersCollection boosters;
    ItemsCollection items;
    IngredientsCollection ingredients;
    RecipesCollection recipes;
    JackpotsCollection jackpots;
    NeededCardInStepProbabilitiesCollection probabilities;
    SpeedScaleCollection speedScales;
    GiftScaleCollection giftScales;
    LevelProlongationCollection prolongations;
    VisitorCollection visitors;
    WorldUpgradableItemCollection upgradableItems;
    WorldCollection worlds;
    WorldsSequenceCollection worldsSequences;
};

} // namespace dishwave::catalogue
