// Decides what each new card is: wild, a jackpot or an ingredient, which ingredient, and under which blocker.
// The level's rhythm says how likely it is, card by card, that an order on the board needs it.
#pragma once

#include "gameplay/rules/deck/IngredientCardDataEntity.h"
#include "gameplay/rules/recipes/RecipesModel.h"
#include "platform/tasks/Random.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::gameplay {

class CardDealer {
public:
    CardDealer(const catalogue::RecipesCollection& recipesCollection,
               const catalogue::IngredientsCollection& ingredientsCollection,
               const catalogue::JackpotsCollection& jackpots,
               const catalogue::NeededCardInStepProbabilitiesCollection& probabilities, const RecipesModel& recipes,
               const player::IUserProfile& userProfile, Random& random)
        : recipesCollection(recipesCollection), ingredientsCollection(ingredientsCollection), jackpots(jackpots),
          probabilities(probabilities), recipes(recipes), userProfile(userProfile), random(random) {}

    void InitFromConfig(const catalogue::Level& config);

    // The next card of the level. The first is always an ingredient.
    CardPtr Deal();

    // These come on top of the deal, and leave its rhythm alone.
    CardPtr SpawnWildCard(int order);
    CardPtr SpawnCopy(const IngredientCardDataEntity& card, int order);

private:
    CardPtr NewCard(std::string cardType, int order);
    bool DrawJackpot();
    CardPtr SpawnJackpotCard(int order);
    CardPtr SpawnIngredientCard(int order);
    std::string GetRandomIngredient(int order);
    std::optional<catalogue::CardBlockerConfigDto> GetCardBlocker();

    const catalogue::RecipesCollection& recipesCollection;
    const catalogue::IngredientsCollection& ingredientsCollection;
    const catalogue::JackpotsCollection& jackpots;
    const catalogue::NeededCardInStepProbabilitiesCollection& probabilities;
    const RecipesModel& recipes;
    const player::IUserProfile& userProfile;
    Random& random;

    const catalogue::Level* level = nullptr;
    const catalogue::NeededCardInStepProbabilities* rhythm = nullptr;
    std::vector<std::string> levelIngredients;
    int currentCardOrder = 0;
    // Never cleared: there is one jackpot each time that the game is run.
    bool wasJackpotDealt = false;
};

} // namespace dishwave::gameplay
