// The fixture of journeys on the board. Each test bends a copy of a shipped level to what it needs.
#pragma once

#include "catalogue/interfaces/Worlds.h"
#include "driver/Play.h"
#include "gameplay/board/GameplayView.h"
#include "gameplay/board/deck/IngredientsDeckView.h"
#include "gameplay/rules/recipes/RecipesModel.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "navigation/interfaces/NavigationRoutes.h"
#include "support/Journey.h"

namespace dishwave::test {

using namespace catalogue;
using namespace driver;
using namespace gameplay;
using namespace navigation;

inline constexpr simulation::Skill quick{0.25s};

class BoardJourney : public Journey {
protected:
    // The rules point at `level` until the game ends.
    void TearDown() override { game.reset(); }

    // A level past the tutorials, with nothing in the way and no end in sight.
    void Prepare(ReturningPlayer player = {}) {
        player.levelOrder = 40;
        StartAs(player);
        const auto progression = Profile().GetWorldProgression();
        level = game->Get<WorldCollection>()
                    .Require(progression.currentWorld)
                    .levelConfigsDto.at(static_cast<std::size_t>(progression.levelProgress.level - 1));
        level.goals = {{GoalType::CollectRecipes, 50}};
        level.limits = {{LimitType::FailsLimit, 3}, {LimitType::TimeSecondsLimit, 300}};
        level.blockerConfig = {};
        level.cardTypesConfigDto = {};
    }

    void Enter(const char* boosterId = nullptr) {
        PreLevelBoosters boosters;
        if (boosterId != nullptr) {
            boosters.push_back(std::make_shared<PreLevelBoosterConfigDataEntity>(PreLevelBoosterConfigDataEntity{
                .booster = &game->Get<BoostersCollection>().Require(boosterId), .isSelected = true}));
        }
        Model<LevelConfigModel>().ResetForConfig(level, boosters);
        Open(NavigationRoutes::GameplayScene);
    }

    void Begin(const char* boosterId = nullptr) {
        Enter(boosterId);
        WaitForStart();
    }

    void WaitForStart() {
        game->WaitFor([&] { return State().IsActive(); }, "the level to start");
        UntilClosed(NavigationRoutes::LevelGoalsHintPopup.path);
    }

    // Whatever was under way must end with the level: the sanitizers and the driver's watch on faults and errors judge
    // that.
    void Leave() {
        Open(NavigationRoutes::LobbyScene);
        game->Wait(2s);
    }

    void SwipeRightly(bool isRight = true) {
        const bool fits = simulation::BestMove(*TopCard(), Orders()) == simulation::Move::Use;
        Swipe(*game, fits == isRight ? SwipeDirection::Up : SwipeDirection::Down);
    }

    template <class T>
    T& Model() {
        return game->Get<T>("GameplayModule");
    }
    GameStateModel& State() { return Model<GameStateModel>(); }
    const Recipes& Orders() { return Model<RecipesModel>().activeRecipes.Value(); }
    ViewRef<IngredientsDeckView> Deck() { return game->GetStage().FindView<GameplayView>()->ingredientsDeckView; }
    CardPtr TopCard() { return Deck()->GetTopCard()->Data(); }
    int Collected(const std::string& itemId) {
        return std::ranges::find(State().collectedRewards, itemId, &SeveralItem::itemId)->amount;
    }

    Level level;
};

} // namespace dishwave::test
