// Keeps the board in step with the rules while a level is played: passes swipes and taps on, draws the deck and the
// boosters again after every change, and says when the top card may be dragged.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "gameplay/board/GameplayView.h"
#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/bombs/LevelBlockerModel.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "navigation/interfaces/INavigation.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IUnbiasedTime.h"

namespace dishwave::gameplay {

class CardBlockersPresenter;
class LevelBlockerPresenter;
class RecipesPresenter;

class BoardPresenter : public FlowOwner {
public:
    BoardPresenter(IGameplayManager& manager, navigation::INavigation& navigation, audio::IAudioManager& audio,
                   player::IAnalytics& analytics, player::IUnbiasedTime& time, GameStateModel& gameState,
                   LevelBlockerModel& levelBlocker, std::shared_ptr<RecipesPresenter> recipes,
                   std::shared_ptr<CardBlockersPresenter> cardBlockers, std::shared_ptr<LevelBlockerPresenter> bombs);

    // Lays out the orders, the blockers and the deck. Nothing answers the player yet.
    Task<> InjectTo(ViewRef<GameplayView> gameplayView);
    void Subscribe();
    void OnLevelStarted();
    void Dispose();

    void SetPause(PauseStates pauseCause, bool isPause) { manager.SetLevelPause(pauseCause, isPause); }
    // As a tap on that booster's button.
    void OnBoosterClickedHandler(const BoosterConfigViewEntity& entity);
    // The level is won: a jackpot that shows its coins is used now rather than a moment later. Returns what it adds to
    // the inventory, for the win's deal.
    std::vector<catalogue::SeveralItem> Settle();

    [[nodiscard]] const ViewRef<GameplayView>& GetView() const { return view; }
    [[nodiscard]] RecipesPresenter& GetRecipes() const { return *recipes; }

    // Something has changed, and is about to be drawn.
    Event<const GameplayDataEntity&> OnRefresh;

private:
    void ListenToDeck();
    void ListenToPanels();
    void ListenToRules();
    void GameStateUpdated(GameState state);

    Task<> Refresh(bool isChange, EndsWith untilNewerRefresh);
    [[nodiscard]] IngredientDeckViewEntity GetIngredientsDeckViewEntity(const Cards& queue);
    // The line of an order's panel that a card has filled, if that is still on the board.
    [[nodiscard]] Transform FindFilledLine(const IngredientUsingResult& result) const;
    Task<> UseJackpot(CardPtr jackpot);
    void UpdateCardDrag() const;

    void CountShownCard(const IngredientCardDataEntity& card);
    void RecordSwipeTime();
    Task<> OpenSettings();

    IGameplayManager& manager;
    navigation::INavigation& navigation;
    audio::IAudioManager& audio;
    player::IAnalytics& analytics;
    player::IUnbiasedTime& time;
    GameStateModel& gameState;
    LevelBlockerModel& levelBlocker;
    std::shared_ptr<RecipesPresenter> recipes;
    std::shared_ptr<CardBlockersPresenter> cardBlockers;
    std::shared_ptr<LevelBlockerPresenter> bombs;

    ViewRef<GameplayView> view;
    CancellationSource refreshing;
    Cards drawnWaitingCards;
    // The waiting cards that showed their faces when last drawn.
    Cards faceUpCards;
    bool isJackpotOnTop = false;
    CardPtr scheduledJackpot;
    std::optional<UtcTime> lastSwipeTime;
};

} // namespace dishwave::gameplay
