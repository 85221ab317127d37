// Sets a level's gift chest up, shows it filling, and has it opened when it is full. One is made for each level.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "gameplay/board/scales/GiftScaleView.h"
#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/scales/ScaleRewards.h"
#include "gameplay/rules/state/LevelConfigModel.h"

namespace dishwave::gameplay {

class GiftScalePresenter : public FlowOwner {
public:
    GiftScalePresenter(audio::IAudioManager& audio, GiftScaleModel& giftScale, ScaleRewards& rewards,
                       const LevelConfigModel& levelConfig, const GameStateModel& gameState,
                       const catalogue::GiftScaleCollection& giftScales, IGameplayManager& manager)
        : audio(audio), giftScale(giftScale), rewards(rewards), levelConfig(levelConfig), gameState(gameState),
          giftScales(giftScales), manager(manager) {}

    void InjectTo(const ViewRef<GiftScaleView>& giftScaleView, const Transform& ingredientFlyTarget);
    // The level is won: a full chest opens now rather than a moment later, and no other opens after it. One that holds
    // a wild card stays shut.
    void Settle();

private:
    void OnHeartsUpdated();
    Task<> CollectGiftScale();
    void OpenChest();

    audio::IAudioManager& audio;
    GiftScaleModel& giftScale;
    ScaleRewards& rewards;
    const LevelConfigModel& levelConfig;
    const GameStateModel& gameState;
    const catalogue::GiftScaleCollection& giftScales;
    IGameplayManager& manager;

    ViewRef<GiftScaleView> view;
};

} // namespace dishwave::gameplay
