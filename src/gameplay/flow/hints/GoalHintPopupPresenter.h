// Announces a level's goals and limits while the board is being set up, and closes by itself when play begins.
#pragma once

#include "gameplay/board/IGameplayLoader.h"
#include "gameplay/flow/hints/GoalHintPopupView.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "navigation/interfaces/PopupPresenter.h"

namespace dishwave::gameplay {

class GoalHintPopupPresenter final : public navigation::PopupPresenter<GoalHintPopupView> {
public:
    GoalHintPopupPresenter(IGameplayLoader& loader, GameStateModel& gameState, LevelConfigModel& levelConfig)
        : loader(loader), gameState(gameState), levelConfig(levelConfig) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override;
    [[nodiscard]] std::string OpeningSoundName() const override { return audio::AudioNames::GoalHint; }
    void AfterSpawn() override;

    Task<> SpawnGoalHints();
    Task<> SpawnLimitHints();
    Task<ViewRef<GoalHintView>> InstantiateHint(HintType type);
    Task<> CloseWhenLevelStarts(EndsWith whileOpen);

    IGameplayLoader& loader;
    GameStateModel& gameState;
    LevelConfigModel& levelConfig;
};

} // namespace dishwave::gameplay
