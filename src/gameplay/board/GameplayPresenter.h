// One attempt at a level, from the curtain to the popup that says how it went. It builds the board out of sight,
// takes a life, shows the goals and starts the level; BoardPresenter sees to the play in between.
#pragma once

#include "gameplay/board/BoardPresenter.h"
#include "gameplay/board/IGameplayLoader.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "navigation/interfaces/NavigationRoutePresenter.h"
#include "platform/device/IHaptics.h"
#include "platform/scene/Stage.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::gameplay {

class GiftScalePresenter;
class GoalsAndLimitsPresenter;
class LevelWinRecorder;
struct LevelWin;
class SpeedScalePresenter;
class TutorialTriggers;

class GameplayPresenter final : public navigation::NavigationRoutePresenter {
public:
    GameplayPresenter(IGameplayLoader& loader, IGameplayManager& manager, Stage& stage, IHaptics& haptics,
                      player::IUserProfile& userProfile, player::IInventory& inventory, audio::IAudioManager& audio,
                      GameStateModel& gameState, const LevelConfigModel& levelConfig, LevelWinRecorder& winRecorder,
                      std::shared_ptr<BoardPresenter> board, std::shared_ptr<GoalsAndLimitsPresenter> goalsAndLimits,
                      std::shared_ptr<GiftScalePresenter> giftScale, std::shared_ptr<SpeedScalePresenter> speedScale,
                      std::shared_ptr<TutorialTriggers> tutorials);

private:
    Task<> AfterInit() override;
    Task<> AfterClose() override;

    void WatchWhatHidesTheBoard();
    Task<> Show();
    Task<> OpenLevel(CancellationToken whileOpen);
    Task<> BuildBoard(EndsWith whileOpen);
    Task<> ShowGoalHints(EndsWith whileOpen);
    void Subscribe();
    Task<bool> ConsumeLife();
    Task<> GiveUpOpening();
    void GameStateUpdated(GameState state);
    Task<> KeepWin(LevelWin win, EndsWith whileOpen);
    Task<> OfferContinue(EndsWith whileOpen);
    void Dispose();

    IGameplayLoader& loader;
    IGameplayManager& manager;
    Stage& stage;
    IHaptics& haptics;
    player::IUserProfile& userProfile;
    player::IInventory& inventory;
    audio::IAudioManager& audio;
    GameStateModel& gameState;
    const LevelConfigModel& levelConfig;
    LevelWinRecorder& winRecorder;
    std::shared_ptr<BoardPresenter> board;
    std::shared_ptr<GoalsAndLimitsPresenter> goalsAndLimits;
    std::shared_ptr<GiftScalePresenter> giftScale;
    std::shared_ptr<SpeedScalePresenter> speedScale;
    std::shared_ptr<TutorialTriggers> tutorials;

    // The very first level after installation costs no life.
    bool isFirstLaunch = false;
    bool isInBackground = false;
    bool isStoreOpen = false;
    // Says whether a life was taken.
    std::optional<Task<bool>> lifeConsumption;
};

} // namespace dishwave::gameplay
