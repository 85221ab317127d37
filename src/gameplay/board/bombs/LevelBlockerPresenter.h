// Sends a level's bombs across the board, wave after wave, and keeps the cards still after one has gone off.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "gameplay/board/bombs/LevelBlockerViews.h"
#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "gameplay/rules/state/LevelConfigModel.h"

namespace dishwave::gameplay {

// Stands between LevelBlockerModel, which says what a wave holds, and the view, which flies it.
// InjectTo starts everything, and may be called again for another level.
class LevelBlockerPresenter : public FlowOwner {
public:
    LevelBlockerPresenter(IGameplayManager& manager, audio::IAudioManager& audio, const Clock& clock,
                          LevelBlockerModel& model, LevelConfigModel& levelConfig, GameStateModel& gameState)
        : manager(manager), audio(audio), clock(clock), model(model), levelConfig(levelConfig), gameState(gameState) {}

    void InjectTo(const ViewRef<LevelBlockersView>& levelBlockersView);
    void Dispose() { EndFlows(); }

private:
    Task<> SendWaves(CancellationToken untilExplosion);
    Task<> WaitUnpaused(float seconds, EndsWith untilExplosion);
    // True in the states in which bombs stand still and wave time doesn't run.
    [[nodiscard]] static bool IsHeld(GameState state);
    void ShowWave(const BombLevelBlockerData& wave);
    Task<> RecoverFromExplosion();

    // These are borrowed, so they must outlive the presenter and its running tasks.
    IGameplayManager& manager;
    audio::IAudioManager& audio;
    const Clock& clock;
    LevelBlockerModel& model;
    LevelConfigModel& levelConfig;
    GameStateModel& gameState;

    ViewRef<BombLevelBlockerView> view;
    // Gives each wave loop its token; cancelling it ends the loop when a bomb goes off.
    CancellationSource waves;
};

} // namespace dishwave::gameplay
