// Decides which lesson opens on which level, and at what moment. The level is paused for as long as one is open.
// There is one of these for each attempt and nothing is stored, so a level teaches its lesson whenever it is played.
#pragma once

#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "navigation/interfaces/INavigation.h"
#include "platform/scene/ViewRef.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IAppsFlyerAnalytics.h"

namespace dishwave::gameplay {

class BoardPresenter;
class BoosterButtonView;
class GameplayView;
class RecipePanelView;

class TutorialTriggers : public FlowOwner {
public:
    TutorialTriggers(navigation::INavigation& navigation, IGameplayManager& gameplayManager, GameStateModel& gameState,
                     LevelConfigModel& levelConfig, player::IAnalytics& analytics,
                     player::IAppsFlyerAnalytics& attribution)
        : navigation(navigation), gameplayManager(gameplayManager), gameState(gameState), levelConfig(levelConfig),
          analytics(analytics), attribution(attribution) {}

    // Watches the board from now until the level closes. Whatever is still waiting then ends with it.
    void Watch(BoardPresenter& watchedBoard);
    // For when the level has started.
    Task<> CheckForLaunchTutorials();

private:
    // `beforeResuming` runs when the lesson has closed and the level is still paused.
    Task<> ExecuteTutorial(navigation::Route route, navigation::RouteParameters parameters,
                           std::function<void()> beforeResuming = {});
    // The same for a lesson that is followed by nothing but its report.
    Task<> ExecuteAndReport(navigation::Route route, navigation::RouteParameters parameters);

    Task<> SwipeCardTutorial();
    // The booster may be null.
    Task<> UndoTutorial(InLevelBoosterPtr undoBooster);
    void RunSpeedScaleTutorial();
    Task<> SpeedScaleTutorial();
    Task<> LoyaltyTutorial();
    Task<> WildTutorial();
    Task<> LoyaltyBoosterTutorial();
    void OnCardSwiped(const CardPtr& card, bool isCorrectSwipe, std::string_view swipeDirection);

    Task<> UntilActive();
    Task<ViewRef<RecipePanelView>> FirstRecipePanel();
    // As if the button had been tapped, which is free on the level that unlocks its booster.
    void TryUse(const ViewRef<BoosterButtonView>& button) const;
    void ReportCompleted(navigation::Route route) const;
    [[nodiscard]] int LevelOrder() const;

    navigation::INavigation& navigation;
    IGameplayManager& gameplayManager;
    GameStateModel& gameState;
    LevelConfigModel& levelConfig;
    player::IAnalytics& analytics;
    player::IAppsFlyerAnalytics& attribution;

    BoardPresenter* board = nullptr;
    ViewRef<GameplayView> view;
    Subscription speedScaleSteps;
    bool isLaunchUndo = false;
    bool isGoodSwipeUpShownOnce = false;
    bool isFailSwipeUpShownOnce = false;
};

} // namespace dishwave::gameplay
