// Sets a level's goals and limits up, keeps their widgets in step with them, and lets the level's clock run while
// the level is active. One is made for each level.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "gameplay/board/goals/FailScaleLimitView.h"
#include "gameplay/board/goals/HintType.h"
#include "gameplay/board/goals/TopPanelView.h"
#include "gameplay/rules/goals/ProlongModel.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "gameplay/rules/state/LevelConfigModel.h"

namespace dishwave::gameplay {

class GoalsAndLimitsPresenter : public FlowOwner {
public:
    GoalsAndLimitsPresenter(audio::IAudioManager& audio, GoalsAndLimitsModel& goalsAndLimits,
                            const LevelConfigModel& levelConfig, GameStateModel& gameState, const ProlongModel& prolong)
        : audio(audio), goalsAndLimits(goalsAndLimits), levelConfig(levelConfig), gameState(gameState),
          prolong(prolong) {}

    void InjectTo(const ViewRef<TopPanelView>& topPanelView, const ViewRef<FailScaleLimitView>& failScaleLimitView);
    void Dispose();

    // The hint of that kind has landed on its widget.
    void OnGoalsStartAnimationFinishedHandler(HintType type) const;
    void OnHeartsAnimationFinishedHandler() const { topPanel->goalCollectHeartsView->AnimateReaction(); }
    void OnRecipesAnimationFinishedHandler() const { topPanel->goalCollectRecipesView->AnimateReaction(); }
    void OnCoinsAnimationFinishedHandler() const { topPanel->goalCollectMoneyView->AnimateReaction(); }

private:
    void ShowGoal(GoalsAndLimitsModel::GoalProperty& goal, const ViewRef<GoalCollectView>& view);
    void ShowLimits(const ViewRef<FailScaleLimitView>& failScale);
    void RestartTimer() const;

    audio::IAudioManager& audio;
    GoalsAndLimitsModel& goalsAndLimits;
    const LevelConfigModel& levelConfig;
    GameStateModel& gameState;
    const ProlongModel& prolong;

    ViewRef<TopPanelView> topPanel;
    // The alarms follow the level's first offer to continue, also after a continue.
    ProlongationLimits prolongationLimitDtos;
};

} // namespace dishwave::gameplay
