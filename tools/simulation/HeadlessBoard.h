// Does for the rules what the board does in the game, in the same time but with nothing to see: it clears away
// finished orders, counts the level's time down, passes the scales' steps, plays jackpots and sends the bombs. At the
// win the scales settle as on the board.
#pragma once

#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/bombs/LevelBlockerModel.h"
#include "gameplay/rules/deck/IIngredientsDeckManager.h"
#include "gameplay/rules/recipes/RecipesModel.h"
#include "gameplay/rules/scales/ScaleRewards.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "platform/di/Container.h"
#include "platform/tasks/FrameLoop.h"

namespace dishwave::simulation {

class HeadlessBoard : public FlowOwner {
public:
    // The container has the rules, the gift scales and the frame loop.
    explicit HeadlessBoard(Container& module);

    // Sets a level up and starts it. The level before, if still open, is closed.
    void Open(const catalogue::Level& level, const gameplay::PreLevelBoosters& boosters);
    void Close();

    [[nodiscard]] bool CanSwipe() const;
    void SwipeUp();
    void SwipeDown();

    // The bombs that are crossing the board.
    [[nodiscard]] int BombsInSight() const { return bombsInSight; }
    void TouchBomb();

    gameplay::IGameplayManager& manager;
    gameplay::IIngredientsDeckManager& deck;
    gameplay::GameStateModel& gameState;
    gameplay::GoalsAndLimitsModel& goalsAndLimits;
    gameplay::RecipesModel& recipes;
    gameplay::SpeedScaleModel& speedScale;
    gameplay::GiftScaleModel& giftScale;

private:
    void Subscribe();
    void Update();
    void PassSpeedSteps();
    // The level is won: what the bar has reached is paid now, the star included, a full chest opens at once, and
    // nothing is paid after.
    void Settle();

    Task<> ShowCompletion(gameplay::RecipePtr recipe);
    Task<> ShowFailure(gameplay::RecipePtr recipe);
    Task<> PlayJackpots();
    Task<> OpenGift();
    Task<> SendBombs(Seconds blockedFor, EndsWith run);

    gameplay::LevelConfigModel& levelConfig;
    gameplay::LevelBlockerModel& bombs;
    gameplay::ScaleRewards& scaleRewards;
    const catalogue::GiftScaleCollection& giftScales;
    FrameLoop& loop;

    int bombsInSight = 0;
    CancellationSource bombWaves;
};

} // namespace dishwave::simulation
