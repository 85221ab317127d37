// A small restaurant to play in. A test changes `level` and `content` to suit it, and then starts.
#pragma once

#include "gameplay/rules/goals/ProlongModel.h"
#include "gameplay/rules/recipes/IRecipeManager.h"
#include "simulation/Simulation.h"
#include "support/LogWatch.h"

#include <gmock/gmock.h>

namespace dishwave::test {

using namespace catalogue;
using namespace gameplay;
using namespace simulation;

class RulesTest : public testing::Test, public Listener {
protected:
    static constexpr Skill faultless{0.5s, 0};

    RulesTest();

    void Start(const std::vector<std::string>& boosterIds = {});

    // Swipes the top card the right way, or the wrong way.
    void Swipe(bool isRight = true);
    // Declines what nobody needs and uses the rest, until so many cards are used.
    void UseCards(int count);
    void Lose();
    void Continue() { manager.ContinueLevel(game.Get<ProlongModel>().Quote()); }

    // A booster's entry, refreshed as the board does it.
    InLevelBoosterPtr Button(const std::string& boosterId);
    void Tap(const std::string& boosterId);

    [[nodiscard]] GameState State() const { return state.state.Value(); }
    [[nodiscard]] const Recipes& Orders() const { return game.board.recipes.activeRecipes.Value(); }
    [[nodiscard]] LimitFailScaleDataEntity& FailScale() const { return *goals.limitFailScale.Value(); }
    [[nodiscard]] int Collected(const std::string& itemId) const;

    LogWatch log;
    Catalogue content;
    Level level;
    Simulation game{content, 1};
    IGameplayManager& manager = game.board.manager;
    IIngredientsDeckManager& deck = game.board.deck;
    GameStateModel& state = game.board.gameState;
    GoalsAndLimitsModel& goals = game.board.goalsAndLimits;
};

} // namespace dishwave::test
