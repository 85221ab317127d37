/*
 * Matches the rules' orders to panels by instance id. A known order updates its panel; a new one
 * takes over a panel whose order has gone, or gets a panel of its own when there are too few.
 * Completion and failure run as separate tasks: they mark the order `isAnimated`, wait for the
 * panel's exit, and then ask the rules for the next order. `ShowRecipes` skips orders so marked,
 * and its passes take turns through `updatingRecipesView`. `Initialize` has to come first, as it
 * sets the manager and view used here.
 */
#include "gameplay/board/recipes/RecipesPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/board/GameplayView.h"
#include "gameplay/board/goals/TopPanelView.h"
#include "platform/log/Log.h"

namespace dishwave::gameplay {
namespace {

// A level without the goal counts as having reached it, so nothing flies to a goal that isn't
// there.
bool IsReached(const GoalsAndLimitsModel::GoalProperty& goal) {
    return !goal.Value() || goal.Value()->Completed();
}

} // namespace

using namespace audio;

void RecipesPresenter::Initialize(IGameplayManager& gameplayManager, const ViewRef<GameplayView>& view) {
    manager = &gameplayManager;
    gameplayView = view;
    Keep(view.Lifetime().OnCancel([this] { EndFlows(); }));

    Listen(manager->RecipesUpdated, [this](const Recipes& recipes) { TaskHelpers::Run(ShowRecipes(recipes)); });
    Listen(manager->RecipeFailedByTimeout, [this](const RecipePtr& recipe) { TaskHelpers::Run(ShowFailure(recipe)); });
    Listen(manager->OnCloudBlockerActivated, [this](const std::string& instanceId) { ChargeCloud(instanceId); });
    Keep(gameState.state.AddListener([this] { FollowGameState(); }, false));
}

void RecipesPresenter::Dispose() {
    EndFlows();
    Log::Info("Dispose recipes presenter");
}

ViewRef<RecipePanelView> RecipesPresenter::FindPanel(const std::string& instanceId) const {
    const auto panel = std::ranges::find_if(recipeViews, [&](const auto& view) { return view->Shows(instanceId); });
    return panel != recipeViews.end() ? *panel : ViewRef<RecipePanelView>();
}

// The list is taken by value, because the waits inside can outlast the reference that the event
// handed over.
Task<> RecipesPresenter::ShowRecipes(Recipes recipes) {
    // One pass at a time, or an order would get a second panel while its first is loading.
    co_await WaitUntil([this] { return !updatingRecipesView; });
    updatingRecipesView = true;
    // Lowers the flag however the pass ends, even by an exception; otherwise every later pass
    // would wait for good.
    const Finally done([this] { updatingRecipesView = false; });

    for (std::size_t i = 0; i < recipes.size(); ++i) {
        const RecipePtr& recipe = recipes[i];
        // Its panel is playing its exit, and an update would start a second completion or disturb
        // the first.
        if (recipe->isAnimated) {
            continue;
        }
        if (const auto panel = FindPanel(recipe->instanceId)) {
            UpdatePanel(panel, recipe);
        } else if (i < recipeViews.size()) {
            PlaceOnFreePanel(recipe, recipes);
        } else {
            co_await CreatePanel(recipe);
        }
    }
}

void RecipesPresenter::PlaceOnFreePanel(const RecipePtr& recipe, const Recipes& recipes) const {
    // A panel is free when the order it shows is no longer in the list. The handles are compared
    // here, not the instance ids.
    const auto isFree = [&](const auto& panel) { return std::ranges::count(recipes, panel->ViewEntity().data) == 0; };
    if (const auto panel = std::ranges::find_if(recipeViews, isFree); panel != recipeViews.end()) {
        (*panel)->SetViewEntity(CreateViewEntity(recipe));
    }
}

Task<> RecipesPresenter::CreatePanel(RecipePtr recipe) {
    const Template source = co_await loader.LoadRecipePanel(Lifetime());
    const auto panel = factory.CreateFromView<RecipePanelView>(source, CreateViewEntity(recipe), false);
    gameplayView->InitializeRecipe(panel);

    const TopPanelView& topPanel = *gameplayView->topPanelView;
    // The panel is not in the list yet, so the size is its own row: with two panels there, the new
    // one takes row 2, below them.
    panel->TakePlace(static_cast<int>(recipeViews.size()), {.heartsGoal = topPanel.goalCollectHeartsView->Icon(),
                                                            .recipesGoal = topPanel.goalCollectRecipesView->Icon(),
                                                            .failScale = gameplayView->failScaleLimitView});

    Listen(panel->HeartsAnimHandler()->OnHeartsAnimationStarted,
           [this] { audio.PlaySound(AudioNames::GoalHeartsFly); });
    Forward(panel->HeartsAnimHandler()->OnHeartsAnimationFinished, OnHeartsAnimationFinished);
    Forward(panel->CookedAnimHandler()->OnCookedAnimationFinished, OnRecipesAnimationFinished);
    // Added only once it is placed and its events are wired, so `FindPanel` can't return it half
    // set up.
    recipeViews.push_back(panel);
}

void RecipesPresenter::UpdatePanel(const ViewRef<RecipePanelView>& panel, const RecipePtr& recipe) {
    panel->UpdateViewEntity(CreateViewEntity(recipe));
    // The panel has just been given the flag. Clearing it in the order makes the wild mark show
    // once, not again at each later update.
    for (IngredientConfigDataEntity& line : recipe->ingredients) {
        line.isWildUsed = false;
    }
    if (recipe->Completed()) {
        TaskHelpers::Run(ShowCompletion(panel, recipe));
    }
}

Task<> RecipesPresenter::ShowCompletion(ViewRef<RecipePanelView> panel, RecipePtr recipe) {
    // Set before the first wait, so that an update arriving during the exit leaves this order
    // alone.
    recipe->isAnimated = true;
    co_await panel->SetCompletedPanel();
    haptics.Success();
    // The dish that won the level is the last: nobody orders under the cheer.
    if (gameState.state.Value() != GameState::GameWin) {
        Replace(panel, *recipe);
    }
    audio.PlaySound(AudioNames::RecipeComplete);
}

Task<> RecipesPresenter::ShowFailure(RecipePtr recipe) {
    // A failure for an order that no panel shows ends here: it isn't counted, and no next order is
    // asked for.
    const auto panel = FindPanel(recipe->instanceId);
    if (!panel) {
        co_return;
    }
    recipe->isProcessed = true;
    recipe->isAnimated = true;
    co_await panel->SetFailedPanel();
    haptics.Failure({0, 60, 0, 120, 0, 80, 0, 40});
    Increase(gameState.notServedDishesCount);
    Replace(panel, *recipe);
}

// Hands the finished order to the rules and puts the one they return on the same panel, which so
// keeps its row.
void RecipesPresenter::Replace(const ViewRef<RecipePanelView>& panel, const RecipeConfigDataEntity& recipe) const {
    panel->SetViewEntity(CreateViewEntity(manager->GetNewRecipesAndUpdateActiveRecipes(recipe)));
}

void RecipesPresenter::ChargeCloud(const std::string& instanceId) const {
    if (FindPanel(instanceId)) {
        goalsAndLimits.CountFail();
        audio.PlaySound(AudioNames::RecipesBlockerCloud);
    }
}

// The rules count a cloud's seconds only in active play, so it must not strike behind the offer to continue either.
void RecipesPresenter::FollowGameState() const {
    for (const auto& panel : recipeViews) {
        panel->ChangeStateCloudCounter(!gameState.IsActive());
    }
}

RecipeViewEntity RecipesPresenter::CreateViewEntity(const RecipePtr& recipe) const {
    RecipeViewEntity entity = RecipeViewEntity::CreateFrom(recipe, ingredients);
    // Out of active play the hearts stand still at their current fill instead of draining.
    entity.animateHeartsSmooth = gameState.IsActive();
    entity.hasRecipesGoal = goalsAndLimits.HasRecipesGoal();
    entity.hasHeartsGoal = goalsAndLimits.HasHeartsGoal();
    entity.isTimerActive = options.IsRecipeTimerActive();
    entity.isRecipeTimerBarActive = !levelConfig.GetLevel().isHideRecipesTimerBar;
    entity.isCompletedRecipesGoals = IsReached(goalsAndLimits.goalCollectRecipes);
    entity.isCompletedHeartsGoals = IsReached(goalsAndLimits.goalCollectHearts);
    return entity;
}

} // namespace dishwave::gameplay
