// Sells a continue for a lost level, at a price that is fixed when it opens. A player who cannot pay is sent to the
// store, and finds this popup still open afterwards; one who gives up is offered the level again.
#pragma once

#include "gameplay/flow/LevelReports.h"
#include "gameplay/flow/lose/LevelLosePopupView.h"
#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "navigation/interfaces/PopupPresenter.h"
#include "player/interfaces/IInventory.h"

namespace dishwave::gameplay {

class LevelLosePopupPresenter final : public navigation::PopupPresenter<LevelLosePopupView, LevelLoseViewEntity> {
public:
    LevelLosePopupPresenter(IGameplayManager& gameplayManager, ProlongModel& prolong,
                            GoalsAndLimitsModel& goalsAndLimits, GameStateModel& gameState,
                            LevelConfigModel& levelConfig, player::IInventory& inventory,
                            const catalogue::ItemsCollection& items, LevelReports& reports)
        : gameplayManager(gameplayManager), goalsAndLimits(goalsAndLimits), gameState(gameState),
          levelConfig(levelConfig), inventory(inventory), items(items), reports(reports),
          prolongation(prolong.Quote()) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override;
    [[nodiscard]] std::string OpeningSoundName() const override { return audio::AudioNames::FailPopupOpen; }
    [[nodiscard]] LevelLoseViewEntity GetViewEntity() override;
    void AfterSpawn() override;

    [[nodiscard]] ContinueExtras GetExtras() const;
    [[nodiscard]] std::optional<int> ExtensionOf(const LimitDataEntityBase* limit, catalogue::LimitType type) const;
    Task<> ShowCoins(EndsWith whileOpen);
    Task<> RequestProlong();
    void ConfirmLoseLevel();

    IGameplayManager& gameplayManager;
    GoalsAndLimitsModel& goalsAndLimits;
    GameStateModel& gameState;
    LevelConfigModel& levelConfig;
    player::IInventory& inventory;
    const catalogue::ItemsCollection& items;
    LevelReports& reports;

    const Prolongation prolongation;
    bool confirmationAsked = false;
    // Meanwhile the player can neither pay again nor give up.
    bool isPaying = false;
};

} // namespace dishwave::gameplay
