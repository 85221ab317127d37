/*
 * Carries a level through its states and settles its result. Each move handled here feeds the
 * counters, scales and goals, and every move but a jackpot ends in CheckGameFinish, which fills in
 * the stars or the lose reason and then changes the state. SetGameState is the one place here that
 * writes the state, and it also keeps the time limit in step. InitFromConfig has to come before
 * the first GameActive, since tracking the start reads the level's id.
 */
#include "gameplay/rules/state/GameStatePresenter.h"

#include "catalogue/interfaces/KnownItems.h"
#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"
#include "player/interfaces/AnalyticsSender.h"

namespace dishwave::gameplay {

using namespace audio;
using namespace catalogue;
using namespace player;

GameStatePresenter::GameStatePresenter(IUserProfile& userProfile, IInventory& inventory,
                                       debug::ISrOptionsBridge& optionsBridge, IAudioManager& audio,
                                       IAnalytics& analytics, IHaptics& haptics, const Clock& clock,
                                       GameStateModel& gameState, GoalsAndLimitsModel& goalsAndLimits,
                                       SpeedScaleModel& speedScale, GiftScaleModel& giftScale,
                                       const WorldCollection& worlds)
    : userProfile(userProfile), inventory(inventory), audio(audio), analytics(analytics), haptics(haptics),
      clock(clock), gameState(gameState), goalsAndLimits(goalsAndLimits), speedScale(speedScale), giftScale(giftScale),
      worlds(worlds) {
    Listen(optionsBridge.LevelWinRequest, [this] { ForceWin(); });
    Listen(optionsBridge.LevelLoseRequest, [this] { ForceLoss(); });
}

void GameStatePresenter::OnLoadingStarted() {
    activePauseStates.clear();
    // A decided level refuses every state but Initial, so going straight to Loading after a win
    // would be ignored.
    SetGameState(GameState::Initial);
    SetGameState(GameState::Loading);
}

void GameStatePresenter::InitFromConfig(const Level& level) {
    // Only the address is kept, so the level must outlive its use here.
    config = &level;
    const World& world = worlds.Require(userProfile.GetWorldProgression().currentWorld);
    gameState.Collect(level.isHard ? world.hardLevelReward : world.simpleLevelReward);
}

void GameStatePresenter::SetGameState(GameState newState) {
    if (gameState.IsDecided() && newState != GameState::Initial) {
        return;
    }
    const bool isActive = newState == GameState::GameActive;
    // Each accepted change replaces the stage token, so a countdown begun in an earlier stage does
    // not run on into this one.
    const CancellationToken stage = timeLimitJob.Restart();
    if (const auto& limit = goalsAndLimits.limitTime.Value()) {
        limit->isActive = isActive;
        if (isActive) {
            // Each entry to GameActive starts a new wait, a return from a pause included, for the
            // secondsToFail that the limit holds at that moment.
            TaskHelpers::Run(UpdateCountTimeJob(Seconds(limit->secondsToFail), stage, gameState.LevelLifetime()));
        }
    }
    // The old state is still in place here, which tells a first start from a return to play. The
    // test relies on the order of the GameState values.
    if (isActive && gameState.state.Value() <= GameState::PreLevel) {
        TrackLevelStart();
    }
    Log::Info("Game state setted to {}", ToString(newState));
    // Set last, so that whoever reacts to the new state finds the limit's flag already matching
    // it.
    gameState.state.Set(newState);
}

// The same cause can be in the list twice: after two requests, one release leaves one entry and
// the level stays paused. A release with no matching request removes nothing.
void GameStatePresenter::SetLevelPause(PauseStates pauseCause, bool activatePause) {
    if (activatePause) {
        activePauseStates.push_back(pauseCause);
    } else if (const auto found = std::ranges::find(activePauseStates, pauseCause); found != activePauseStates.end()) {
        activePauseStates.erase(found);
    }

    if (!activePauseStates.empty() && gameState.IsActive()) {
        // Noted before the state changes, as ContinueMove needs the moment when play stopped.
        pausedAt = clock.UtcNow();
        SetGameState(GameState::Pause);
    } else if (activePauseStates.empty() && gameState.state.Value() == GameState::Pause) {
        SetGameState(GameState::GameActive);
        speedScale.ContinueMove(pausedAt);
    }
}

// Counts attempts in a row at one level. With 2 attempts stored, starting the same level again
// gives 3, and starting another gives 1. The stored id must be compared before it is overwritten.
void GameStatePresenter::TrackLevelStart() {
    WorldProgression progression = userProfile.GetWorldProgression();
    progression.lastLevelAttempts = progression.lastLevelId == config->id ? progression.lastLevelAttempts + 1 : 1;
    progression.lastLevelId = config->id;
    userProfile.SetWorldProgression(progression);
}

// The body does not read the two tokens; they tie the wait to the stage and the level. Running out
// is not a loss by itself: CheckGameFinish still looks at the goals first.
Task<> GameStatePresenter::UpdateCountTimeJob(Seconds timeLeft, EndsWith /*stage*/, EndsWith /*level*/) {
    co_await Delay(timeLeft);
    CheckGameFinish();
}

// The result is taken by value, so that the coroutine holds its own copy across the wait below.
Task<> GameStatePresenter::ProcessIngredientUsing(IngredientUsingResult usingResult) {
    const IngredientCardDataEntity& card = *usingResult.usedIngredient;
    // A jackpot goes to the inventory and is neither a right use nor a mistake, so no counter
    // moves and the finish is not checked.
    if (card.IsJackpot()) {
        co_await inventory.MakeInventoryTransaction({JackpotBonus(card)});
        co_return;
    }

    const auto& recipe = usingResult.usedForRecipe;
    if (recipe) {
        CountGoodUse(usingResult);
    } else {
        speedScale.CountFailMove();
        Log::Info("Bad use!");
        CountFail(true);
    }
    // A card without a dto has no id to report, so it is sent as the wild card. The event goes out
    // before the check below, which may end the level.
    AnalyticsSender::SendIngredientApplyAnalyticsEvent(analytics, card.dto ? card.IngredientId() : KnownItems::WildCard,
                                                       recipe ? recipe->dto.id : "", recipe != nullptr);
    CheckGameFinish();
}

void GameStatePresenter::CountGoodUse(const IngredientUsingResult& usingResult) {
    haptics.LightImpact();
    Log::Info("Good use!");
    if (usingResult.recipeWasCompleted) {
        CountServedDish(*usingResult.usedForRecipe);
    }
    audio.PlaySound(AudioNames::SwipeRight);
    speedScale.CountGoodMove();
    Increase(gameState.correctUpCount);
}

// Does not check for the finish. ProcessIngredientUsing does so once the whole move is counted,
// and another caller has to see to it itself.
void GameStatePresenter::CountServedDish(const RecipeConfigDataEntity& recipe) {
    giftScale.CollectHearts(recipe.GetHeartsActiveNow());
    Increase(gameState.servedDishesCount);
    goalsAndLimits.AddCompletedRecipe();
    goalsAndLimits.AddCompletedHearts(recipe.GetHeartsActiveNow());
    goalsAndLimits.AddCompletedMoney(recipe.GetMoneyForCollecting());
}

void GameStatePresenter::ProcessIngredientDeclining(const IngredientDeclineResult& declineResult) {
    if (declineResult.canBeUsedForRecipe) {
        Log::Info("Bad decline!");
        speedScale.CountFailMove();
        CountFail(false);
    } else {
        Log::Info("Good decline!");
        Increase(gameState.correctDownCount);
    }
    // Counted on top of the result above: a wild card declined rightly raises both
    // correctDownCount and numberOfWildSkipped.
    if (declineResult.usedIngredient->IsWild()) {
        Increase(gameState.numberOfWildSkipped);
    }
    CheckGameFinish();
}

// Raises the total and one of the two counters by direction, so the three must be changed
// together.
void GameStatePresenter::CountFail(bool isUse) {
    haptics.Failure({0, 40, 0, 40, 0, 80, 0, 40});
    Increase(gameState.errorsCount);
    goalsAndLimits.CountFail();
    Increase(isUse ? gameState.errorsUpCount : gameState.errorsDownCount);
}

void GameStatePresenter::CountRecipeFinished() {
    goalsAndLimits.IncLimitRecipes();
    CheckGameFinish();
}

// Takes the mistake back from the fail scale, while errorsCount keeps it.
void GameStatePresenter::Undo() {
    audio.PlaySound(AudioNames::MistakeRollback);
    goalsAndLimits.MakeFailScaleUndo();
}

void GameStatePresenter::CheckGameFinish() {
    // Stops a late move or countdown from settling the level a second time.
    if (!gameState.IsInPlay()) {
        return;
    }
    if (goalsAndLimits.AllGoalsCompleted()) {
        // Without a fail scale, the star is for a level with no mistake at all.
        const auto& failScale = goalsAndLimits.limitFailScale.Value();
        gameState.goalsStarAchieved.Set(true);
        // With a fail scale at 0 the star is given even if errorsCount is 1; with no scale, that 1
        // denies it. The stars are set before GameWin, so that they are ready when the state
        // changes.
        gameState.noFailsStarAchieved.Set((failScale ? failScale->currentAmount : gameState.errorsCount.Value()) == 0);
        gameState.scaleStarAchieved.Set(speedScale.StarCollected());
        SetGameState(GameState::GameWin);
        audio.PlaySound(AudioNames::GoalComplete);
    } else if (Limits failed = goalsAndLimits.FailedLimits(); !failed.empty()) {
        gameState.loseReason.Set(std::move(failed));
        SetGameState(GameState::GameLose);
    }
}

// Fills up the goals and lets the usual check decide, so that a forced win sets the same stars and
// state as a played one.
void GameStatePresenter::ForceWin() {
    if (!gameState.IsInPlay()) {
        return;
    }
    for (auto* property :
         {&goalsAndLimits.goalCollectHearts, &goalsAndLimits.goalCollectMoney, &goalsAndLimits.goalCollectRecipes}) {
        if (const auto& goal = property->Value()) {
            // Adds just what is lacking: 7 of 10 gets 3 more. The goal is changed through its
            // pointer, so the property has to be told afterwards.
            goal->AddAmount(goal->requiredAmount - goal->currentAmount);
            property->OnValueUpdated();
        }
    }
    CheckGameFinish();
}

// Fails the scale one mistake at a time until it gives in. Without a fail scale nothing is
// changed, and the check judges the limits as they stand.
void GameStatePresenter::ForceLoss() {
    if (!gameState.IsInPlay()) {
        return;
    }
    if (const auto& failScale = goalsAndLimits.limitFailScale.Value()) {
        while (!failScale->WasFailed()) {
            failScale->CountFail();
        }
        goalsAndLimits.limitFailScale.OnValueUpdated();
    }
    CheckGameFinish();
}

} // namespace dishwave::gameplay
