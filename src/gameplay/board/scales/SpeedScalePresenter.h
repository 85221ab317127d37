// Sets a level's speed scales up, shows the current one, and has each mark that the bar passes paid and sounded.
// One is made for each level.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "gameplay/board/scales/SpeedScaleView.h"
#include "gameplay/rules/scales/ScaleRewards.h"
#include "gameplay/rules/state/LevelConfigModel.h"

namespace dishwave::gameplay {

class SpeedScalePresenter : public FlowOwner {
public:
    SpeedScalePresenter(audio::IAudioManager& audio, SpeedScaleModel& speedScale, ScaleRewards& rewards,
                        const LevelConfigModel& levelConfig, GameStateModel& gameState)
        : audio(audio), speedScale(speedScale), rewards(rewards), levelConfig(levelConfig), gameState(gameState) {}

    void InjectTo(const ViewRef<SpeedScaleView>& scaleView);
    // The level is won: what the bar has reached is paid now, the star included, and nothing after.
    void Settle();

private:
    void CollectStep(SpeedScaleStepDataEntity& step) const;

    audio::IAudioManager& audio;
    SpeedScaleModel& speedScale;
    ScaleRewards& rewards;
    const LevelConfigModel& levelConfig;
    GameStateModel& gameState;

    ViewRef<SpeedScaleView> view;
};

} // namespace dishwave::gameplay
