// Keeps a panel on the board for each order. When a dish is served or its visitor gives up, it lets the panel show
// that, and then asks the rules for the next order. One is made for each level.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "debug/interfaces/ISrOptionsBridge.h"
#include "framework/interfaces/ISceneObjectFactory.h"
#include "gameplay/board/IGameplayLoader.h"
#include "gameplay/board/recipes/RecipePanelView.h"
#include "gameplay/rules/IGameplayManager.h"
#include "gameplay/rules/goals/GoalsAndLimitsModel.h"
#include "gameplay/rules/state/GameStateModel.h"
#include "gameplay/rules/state/LevelConfigModel.h"
#include "platform/device/IHaptics.h"

namespace dishwave::gameplay {

class GameplayView;

class RecipesPresenter : public FlowOwner {
public:
    RecipesPresenter(IGameplayLoader& loader, ISceneObjectFactory& factory, const debug::ISrOptionsBridge& options,
                     audio::IAudioManager& audio, IHaptics& haptics, GoalsAndLimitsModel& goalsAndLimits,
                     GameStateModel& gameState, const LevelConfigModel& levelConfig,
                     const catalogue::IngredientsCollection& ingredients)
        : loader(loader), factory(factory), options(options), audio(audio), haptics(haptics),
          goalsAndLimits(goalsAndLimits), gameState(gameState), levelConfig(levelConfig), ingredients(ingredients) {}

    void Initialize(IGameplayManager& gameplayManager, const ViewRef<GameplayView>& view);
    void Dispose();

    // From the top down.
    [[nodiscard]] const std::vector<ViewRef<RecipePanelView>>& RecipeViews() const { return recipeViews; }
    // The panel that shows that order, or an empty handle.
    [[nodiscard]] ViewRef<RecipePanelView> FindPanel(const std::string& instanceId) const;

    // They have reached their goals.
    Event<> OnHeartsAnimationFinished;
    Event<> OnRecipesAnimationFinished;

private:
    Task<> ShowRecipes(Recipes recipes);
    void PlaceOnFreePanel(const RecipePtr& recipe, const Recipes& recipes) const;
    Task<> CreatePanel(RecipePtr recipe);
    void UpdatePanel(const ViewRef<RecipePanelView>& panel, const RecipePtr& recipe);
    Task<> ShowCompletion(ViewRef<RecipePanelView> panel, RecipePtr recipe);
    Task<> ShowFailure(RecipePtr recipe);
    void Replace(const ViewRef<RecipePanelView>& panel, const RecipeConfigDataEntity& recipe) const;
    void ChargeCloud(const std::string& instanceId) const;
    void FollowGameState() const;
    [[nodiscard]] RecipeViewEntity CreateViewEntity(const RecipePtr& recipe) const;

    IGameplayLoader& loader;
    ISceneObjectFactory& factory;
    const debug::ISrOptionsBridge& options;
    audio::IAudioManager& audio;
    IHaptics& haptics;
    GoalsAndLimitsModel& goalsAndLimits;
    GameStateModel& gameState;
    const LevelConfigModel& levelConfig;
    const catalogue::IngredientsCollection& ingredients;

    IGameplayManager* manager = nullptr;
    ViewRef<GameplayView> gameplayView;
    std::vector<ViewRef<RecipePanelView>> recipeViews;
    bool updatingRecipesView = false;
};

} // namespace dishwave::gameplay
