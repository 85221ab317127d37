// The referee. It moves a level from stage to stage, turns each move into counters, mistakes and progress, and
// decides between a win and a loss. A level is decided once; only a bought continue takes a loss back.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "catalogue/interfaces/Worlds.h"
#include "debug/interfaces/ISrOptionsBridge.h"
#include "gameplay/rules/deck/IngredientCardDataEntity.h"
#include "gameplay/rules/goals/GoalsAndLimitsModel.h"
#include "gameplay/rules/scales/GiftScaleModel.h"
#include "gameplay/rules/scales/SpeedScaleModel.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "platform/device/IHaptics.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::gameplay {

class GameStatePresenter : Listener {
public:
    GameStatePresenter(player::IUserProfile& userProfile, player::IInventory& inventory,
                       debug::ISrOptionsBridge& optionsBridge, audio::IAudioManager& audio,
                       player::IAnalytics& analytics, IHaptics& haptics, const Clock& clock, GameStateModel& gameState,
                       GoalsAndLimitsModel& goalsAndLimits, SpeedScaleModel& speedScale, GiftScaleModel& giftScale,
                       const catalogue::WorldCollection& worlds);

    void OnLoadingStarted();
    void InitFromConfig(const catalogue::Level& level);

    void SetGameState(GameState newState);
    // The level is paused until every request has been taken back, one for one.
    void SetLevelPause(PauseStates pauseCause, bool activatePause);
    [[nodiscard]] const std::vector<PauseStates>& ActivePauseStates() const { return activePauseStates; }

    Task<> ProcessIngredientUsing(IngredientUsingResult usingResult);
    // What the inventory gains from a used jackpot on top of its coins, which the recipe manager adds to the level's
    // rewards.
    [[nodiscard]] static catalogue::SeveralItem JackpotBonus(const IngredientCardDataEntity& jackpot) {
        return {jackpot.IngredientId(), 1};
    }
    void ProcessIngredientDeclining(const IngredientDeclineResult& declineResult);
    void CountServedDish(const RecipeConfigDataEntity& recipe);
    // A recipe has run out of time.
    void CountRecipeFinished();
    // A mistake was taken back.
    void Undo();

    // The goals come first: a move that reaches the last goal and fails a limit wins.
    void CheckGameFinish();

private:
    void CountGoodUse(const IngredientUsingResult& usingResult);
    void CountFail(bool isUse);
    void TrackLevelStart();
    Task<> UpdateCountTimeJob(Seconds timeLeft, EndsWith stage, EndsWith level);
    void ForceWin();
    void ForceLoss();

    player::IUserProfile& userProfile;
    player::IInventory& inventory;
    audio::IAudioManager& audio;
    player::IAnalytics& analytics;
    IHaptics& haptics;
    const Clock& clock;
    GameStateModel& gameState;
    GoalsAndLimitsModel& goalsAndLimits;
    SpeedScaleModel& speedScale;
    GiftScaleModel& giftScale;
    const catalogue::WorldCollection& worlds;

    const catalogue::Level* config = nullptr;
    std::vector<PauseStates> activePauseStates;
    UtcTime pausedAt;
    CancellationSource timeLimitJob;
};

} // namespace dishwave::gameplay
