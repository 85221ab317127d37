// The dishes that visitors order, and the cards that the deck deals for them.
#pragma once

#include "catalogue/interfaces/ClientCollection.h"

namespace dishwave::catalogue {

struct Ingredient {
    std::string id;
    ImagePath icon;
};

struct RecipeIngredient {
    std::string ingredientId;
    int amount = 1;
};

struct Recipe {
    std::string id;
    ImagePath icon;
    std::vector<RecipeIngredient> ingredients;
    float lifeTimeSeconds = 0;
    int coinsReward = 0;
};

struct Jackpot {
    std::string id;
    int coinsRewardAmount = 0;
    TemplatePath prefab;
};

// The rhythm of a deck: card by card and round again, the chance in percent that an open recipe needs the card.
struct NeededCardInStepProbabilities {
    std::string id;
    std::vector<int> steps;
};

using IngredientsCollection = ClientCollection<Ingredient>;
using RecipesCollection = ClientCollection<Recipe>;
using JackpotsCollection = ClientCollection<Jackpot>;
using NeededCardInStepProbabilitiesCollection = ClientCollection<NeededCardInStepProbabilities>;

} // namespace dishwave::catalogue
