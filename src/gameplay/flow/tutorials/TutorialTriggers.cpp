/*
 * Decides when each lesson opens and holds the level paused while it is shown. Some lessons belong
 * to a level's start and are chosen by CheckForLaunchTutorials; the others answer events that
 * Watch subscribes to: a board refresh, a card swipe, or a collected step of the speed scale. All
 * of them go through ExecuteTutorial, which pauses, navigates, waits for the close and resumes.
 * Watch has to come first, as the other methods use the board and view that it stores.
 */
#include "gameplay/flow/tutorials/TutorialTriggers.h"

#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/board/BoardPresenter.h"
#include "gameplay/board/boosters/BottomPanelView.h"
#include "gameplay/board/goals/TopPanelView.h"
#include "gameplay/board/recipes/RecipesPresenter.h"
#include "gameplay/board/scales/SpeedScaleView.h"
#include "gameplay/flow/tutorials/SwipeHintPresenters.h"
#include "platform/log/Log.h"

namespace dishwave::gameplay {

using namespace navigation;

namespace {

// By their order, over all worlds.
constexpr int swipeLevel = 1;
// Inclusive: OnCardSwiped stops only above it, so level 3 still has hints.
constexpr int lastLevelWithSwipeHints = 3;
constexpr int undoLevel = 4;
constexpr int speedScaleLevel = 5;
constexpr int loyaltyLevel = 7;
constexpr int wildLevel = 18;
constexpr int loyaltyBoosterLevel = 29;
constexpr int noFailedRecipesLevel = 33;
constexpr int recipeLimitLevel = 72;

// Stores the widget as a plain Transform, whatever view type the caller passes.
RouteParameters::value_type Widget(const char* parameterId, const Transform& widget) {
    return {parameterId, widget};
}

} // namespace

void TutorialTriggers::Watch(BoardPresenter& watchedBoard) {
    board = &watchedBoard;
    view = board->GetView();
    // The end of the level drops the wait for the speed scale's first mark as well as the running
    // flows.
    Keep(gameState.LevelLifetime().OnCancel([this] {
        speedScaleSteps.Reset();
        EndFlows();
    }));
    // The undo booster may become usable at any refresh, so each one asks again; UndoTutorial
    // itself turns away those that do not count.
    Listen(board->OnRefresh, [this](const GameplayDataEntity& data) {
        TaskHelpers::Run(UndoTutorial(FindBooster(data.boosters, catalogue::KnownItems::BoosterUndo)));
    });
    Listen(gameplayManager.OnCardSwiped, [this](const CardPtr& card, bool isCorrect, std::string_view direction) {
        OnCardSwiped(card, isCorrect, direction);
    });
}

Task<> TutorialTriggers::CheckForLaunchTutorials() {
    // The level may not be running yet when this is called, and a lesson should not open before it
    // is.
    co_await UntilActive();
    switch (LevelOrder()) {
    case swipeLevel:
        co_await SwipeCardTutorial();
        break;
    case speedScaleLevel:
        // Only sets up a subscription, so there is nothing to await; the lesson comes later, if
        // the first mark is reached.
        RunSpeedScaleTutorial();
        break;
    case loyaltyLevel:
        co_await LoyaltyTutorial();
        break;
    case wildLevel:
        co_await WildTutorial();
        break;
    case loyaltyBoosterLevel:
        co_await LoyaltyBoosterTutorial();
        break;
    case noFailedRecipesLevel:
        co_await ExecuteAndReport(NavigationRoutes::NoFailedRecipesTutorial,
                                  {Widget(NavigationParams::LimitNoFailPanel, view->topPanelView->limitNoFailView)});
        break;
    case recipeLimitLevel:
        co_await ExecuteAndReport(NavigationRoutes::RecipeLimitTutorial,
                                  {Widget(NavigationParams::LimitRecipe, view->topPanelView->limitRecipesView)});
        break;
    default:
        break;
    }
}

// The callback runs after the popup has closed but before the pause is lifted, so whatever it does
// happens in a level that stands still. It can be left out, as the swipe hints do.
Task<> TutorialTriggers::ExecuteTutorial(Route route, RouteParameters parameters,
                                         std::function<void()> beforeResuming) {
    gameplayManager.SetLevelPause(PauseStates::Tutorial, true);
    co_await navigation.NavigateAndWaitForClose(route, {.parameters = std::move(parameters)});
    TaskHelpers::SafeInvoke(beforeResuming);
    gameplayManager.SetLevelPause(PauseStates::Tutorial, false);
}

Task<> TutorialTriggers::ExecuteAndReport(Route route, RouteParameters parameters) {
    // The route is captured by value, since the callback runs long after this method has returned.
    return ExecuteTutorial(route, std::move(parameters), [this, route] { ReportCompleted(route); });
}

// Tells the attribution service that the tutorial is complete; the steps for analytics are sent by
// the presenter.
Task<> TutorialTriggers::SwipeCardTutorial() {
    return ExecuteTutorial(NavigationRoutes::SwipeCardTutorial, {},
                           [this] { attribution.SendEvent(player::AFInAppEventNames::TUTORIAL_COMPLETION); });
}

Task<> TutorialTriggers::UndoTutorial(InLevelBoosterPtr undoBooster) {
    // The exchange stands last so that the flag is spent only when the lesson really opens. On
    // level 4, a refresh with the booster not interactable returns with the flag still false; the
    // next one with it interactable opens the lesson, and later ones return.
    if (LevelOrder() != undoLevel || !undoBooster || !undoBooster->interactable || std::exchange(isLaunchUndo, true)) {
        co_return;
    }
    const auto button = view->bottomPanelView->UndoBoosterButtonView();
    co_await ExecuteAndReport(NavigationRoutes::UndoTutorial, {Widget(NavigationParams::UndoBooster, button)});
    // Comes after the level has resumed, unlike the wild booster, which is used during the pause.
    TryUse(button);
}

void TutorialTriggers::RunSpeedScaleTutorial() {
    const auto scale = view->speedScaleView;
    // Without separators there is no first mark to wait for, and front() below would have nothing
    // to return.
    if (scale->Separators().empty()) {
        return;
    }
    const auto firstMark = scale->Separators().front();
    speedScaleSteps = scale->OnStepCollected.Subscribe([this, firstMark](const auto& step, bool /*isLastStep*/) {
        // Other steps are collected too, so the position is compared with the first mark's, and
        // the mark must already count as passed.
        if (firstMark && firstMark->IsPassed() && step.dto.stepPosition == firstMark->StepData().dto.stepPosition) {
            speedScaleSteps.Reset();
            TaskHelpers::Run(SpeedScaleTutorial());
        }
    });
}

Task<> TutorialTriggers::SpeedScaleTutorial() {
    // The step can arrive while the level is not active, so the popup waits for its turn.
    co_await UntilActive();
    co_await ExecuteAndReport(NavigationRoutes::SpeedScaleTutorial,
                              {Widget(NavigationParams::SpeedScalePanel, view->speedScaleView)});
}

Task<> TutorialTriggers::LoyaltyTutorial() {
    // Hearts that are still springing in cannot be lent, and the level waits for them too.
    gameplayManager.SetLevelPause(PauseStates::Tutorial, true);
    const auto panel = co_await FirstRecipePanel();
    // The panel must have settled before its hearts are handed to the lesson.
    co_await WaitUntil([panel] { return panel->IsAtRest(); });
    co_await ExecuteAndReport(NavigationRoutes::LoyaltyTutorial,
                              {Widget(NavigationParams::GoalCollectHeartsPanel, panel->HeartsAnimHandler()),
                               Widget(NavigationParams::RecipeHearts, view->topPanelView->goalCollectHeartsView)});
    gameplayManager.SetLevelPause(PauseStates::Tutorial, false);
}

Task<> TutorialTriggers::WildTutorial() {
    const auto button = view->bottomPanelView->WildBoosterButtonView();
    // The button is captured by value to outlive this method. The booster is used and the lesson
    // reported before the level resumes.
    return ExecuteTutorial(NavigationRoutes::WildTutorial, {Widget(NavigationParams::WildBooster, button)},
                           [this, button] {
                               TryUse(button);
                               ReportCompleted(NavigationRoutes::WildTutorial);
                           });
}

Task<> TutorialTriggers::LoyaltyBoosterTutorial() {
    const auto panel = co_await FirstRecipePanel();
    // About as long as the first visitor takes to lose a heart, so that the booster has something to give back.
    const int lifeTime = static_cast<int>(panel->ViewEntity().data->totalLifeTime);
    // Whole seconds, rounded down: a lifetime of 100 with, say, 3 hearts would give a wait of 33
    // seconds.
    co_await Delay(std::chrono::seconds(lifeTime / RecipeConfigDataEntity::heartsCount));
    // Both conditions are checked together after the delay, since the level may have been paused
    // or the panel set moving in the meantime.
    co_await WaitUntil([this, panel] { return gameState.IsActive() && panel->IsAtRest(); });

    const auto button = view->bottomPanelView->LoyaltyBoosterButtonView();
    co_await ExecuteTutorial(NavigationRoutes::LoyaltyBoosterTutorial,
                             {Widget(NavigationParams::LoyaltyBooster, button),
                              Widget(NavigationParams::GoalCollectHeartsPanel, panel->HeartsAnimHandler())});
    // No callback was passed above, so the booster is used once the level is running again, and
    // the report follows.
    TryUse(button);
    ReportCompleted(NavigationRoutes::LoyaltyBoosterTutorial);
}

void TutorialTriggers::OnCardSwiped(const CardPtr& card, bool isCorrectSwipe, std::string_view swipeDirection) {
    if (LevelOrder() > lastLevelWithSwipeHints) {
        return;
    }
    // A wild card is logged by its type instead of an ingredient id.
    Log::Info("Swiped card {} => {} for {}", card->IsWild() ? card->cardType : card->IngredientId(),
              isCorrectSwipe ? "Good use" : "Bad use", swipeDirection);
    // Once the level is decided, a remark would only get in the way of its ending; the swipe is
    // still logged.
    if (gameState.IsDecided()) {
        return;
    }

    const bool isUp = swipeDirection == SwipeDirections::Up;
    if (isCorrectSwipe) {
        // The flag is tested last, so a correct swipe down, or one on level 2, does not use up the
        // praise. A correct swipe down gets no remark at all.
        if (isUp && LevelOrder() == swipeLevel && !std::exchange(isGoodSwipeUpShownOnce, true)) {
            TaskHelpers::Run(
                ExecuteTutorial(NavigationRoutes::GoodSwipeUpTutorial, {{NavigationParams::GoodSwipeUpPanel, card}}));
        }
    } else if (isUp) {
        // The exchange yields the old value: the first wrong swipe up carries false and gets the
        // mild warning, and every later one carries true and gets the sterner text.
        const WrongSwipe swipe{view->failScaleLimitView, card, std::exchange(isFailSwipeUpShownOnce, true)};
        TaskHelpers::Run(
            ExecuteTutorial(NavigationRoutes::FailSwipeUpTutorial, {{NavigationParams::FailSwipeUpPanel, swipe}}));
    } else {
        // isRepeated keeps its default of false, as this warning has no second wording.
        const WrongSwipe swipe{view->failScaleLimitView, card};
        TaskHelpers::Run(
            ExecuteTutorial(NavigationRoutes::FailSwipeDownTutorial, {{NavigationParams::FailSwipeDownPanel, swipe}}));
    }
}

Task<> TutorialTriggers::UntilActive() {
    co_await WaitUntil([this] { return gameState.IsActive(); });
}

Task<ViewRef<RecipePanelView>> TutorialTriggers::FirstRecipePanel() {
    // Recipes may appear after the level starts, and front() on an empty list would be undefined.
    co_await WaitUntil([this] { return !board->GetRecipes().RecipeViews().empty(); });
    co_return board->GetRecipes().RecipeViews().front();
}

void TutorialTriggers::TryUse(const ViewRef<BoosterButtonView>& button) const {
    // Goes through the board's own click handler, with the entity that the button holds at this
    // moment and not one from before the lesson.
    board->OnBoosterClickedHandler(button->ViewEntity());
}

void TutorialTriggers::ReportCompleted(Route route) const {
    // The route's path serves as the step's name, so renaming a route also changes what analytics
    // receives.
    analytics.SendEvent(player::AnalyticEventNames::TutorialCompleted, player::AnalyticParametersNames::Step,
                        std::string(route.path));
}

int TutorialTriggers::LevelOrder() const {
    return levelConfig.GetLevel().order;
}

} // namespace dishwave::gameplay
