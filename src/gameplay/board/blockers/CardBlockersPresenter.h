// Lays a cover on the top card when that card carries one, and spends the player's booster on it while that lasts.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "catalogue/interfaces/GameSettings.h"
#include "framework/interfaces/ISceneObjectFactory.h"
#include "gameplay/board/GameplayView.h"
#include "gameplay/board/IGameplayLoader.h"
#include "gameplay/board/blockers/BlockerName.h"
#include "gameplay/board/blockers/CardBlockerViewBase.h"
#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "player/interfaces/IAnalytics.h"

#include <map>

namespace dishwave::gameplay {

class CardBlockersPresenter : public FlowOwner {
public:
    CardBlockersPresenter(IGameplayLoader& loader, IGameplayManager& manager, ISceneObjectFactory& factory,
                          audio::IAudioManager& audio, player::IAnalytics& analytics, GameStateModel& gameState,
                          const catalogue::GameSettings& settings)
        : loader(loader), manager(manager), factory(factory), audio(audio), analytics(analytics), gameState(gameState),
          settings(settings) {}

    // Makes one hidden cover of each kind that the level has.
    Task<> InjectTo(ViewRef<GameplayView> gameplayView);
    void LoadCardsAntiBlockers();
    void CoverTopCard(const IngredientCardViewEntity& card);

    // False while a cover lies on the top card.
    ReactiveProperty<bool> dragEnable{true};

private:
    void Adopt(BlockerType type, const ViewRef<CardBlockerViewBase>& cover);
    void Show(CardBlockerViewBase& cover, const IngredientCardViewEntity& card);
    [[nodiscard]] ReactiveProperty<int>& ShownCount(BlockerType type) const;

    IGameplayLoader& loader;
    IGameplayManager& manager;
    ISceneObjectFactory& factory;
    audio::IAudioManager& audio;
    player::IAnalytics& analytics;
    GameStateModel& gameState;
    const catalogue::GameSettings& settings;

    ViewRef<GameplayView> view;
    std::map<BlockerType, ViewRef<CardBlockerViewBase>> covers;
    int antiBlockersLeft = 0;
};

} // namespace dishwave::gameplay
