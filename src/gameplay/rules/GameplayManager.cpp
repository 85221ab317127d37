/*
 * Sets a level up, passes each move through the parts that hold the rules, and clears everything
 * away afterwards. A swipe first goes to the recipe manager, which decides what the card does; the
 * result is logged, then given to the deck and the referee, and only then do listeners hear of it.
 * Wild cards from boosters and gifts take a shorter path, since they never were in the deck. Some
 * of these steps are coroutines that may finish much later, so ending the flows is the first thing
 * Dispose does.
 */
#include "gameplay/rules/GameplayManager.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"

namespace dishwave::gameplay {
namespace {
constexpr int lastLevelWithFingerHints = 2;
}

using namespace audio;
using namespace catalogue;

Task<> GameplayManager::InitForExistingConfig() {
    // A level that nobody closed must not leave anything to the next.
    Keep(gameState.LevelLifetime().OnCancel([this] { Dispose(); }));

    const Level& level = levelConfig.GetLevel();
    referee.OnLoadingStarted();
    referee.InitFromConfig(level);
    prolong.ResetForConfig();
    // Awaited before the recipes are set up, because they are given the pre-level boosters that
    // this call prepares.
    co_await boosterManager.InitFromConfig(levelConfig.selectedPreLevelBoosters.Value());
    recipeManager.InitFromConfig(level, boosterManager.GetCurrentPreLevelBoosters());
    deck.InitDeck(level);

    // Subscribed only after the setup, so changes made during it are not passed on from here.
    // AnnounceRecipes then hands out the finished list once.
    ListenToRecipes();
    ListenToBoosters();
    AnnounceRecipes();
    Log::Info("Init gameplay manager");
}

void GameplayManager::ListenToRecipes() {
    Listen(recipeManager.OnRecipesChanged, [this] { AnnounceRecipes(); });
    Listen(recipeManager.OnRecipeFailedByTimeout, [this](const RecipePtr& recipe) {
        audio.PlaySound(AudioNames::RecipeFail);
        referee.CountRecipeFinished();
        RecipeFailedByTimeout(recipe);
        SomeDataUpdated();
    });
    Listen(recipeManager.OnCloudBlockerActivated, [this](const std::string& instanceId) {
        SomeDataUpdated();
        OnCloudBlockerActivated(instanceId);
        // Checked after the event, because its listener may charge a mistake and the check has to
        // take that into account.
        referee.CheckGameFinish();
    });
}

void GameplayManager::ListenToBoosters() {
    Listen(boosterManager.OnWildUsed, [this] { TaskHelpers::Run(UseWildBooster()); });
    Listen(boosterManager.OnMaxLoyaltyUsed, [this] {
        recipeManager.UseMaxLoyalty();
        OnMaxLoyaltyBoosterUsed();
        SomeDataUpdated();
    });
    Listen(boosterManager.OnUndoUsed, [this] {
        // The referee takes its step back only if the deck did, so that the two stay at the same
        // move.
        if (deck.Undo()) {
            referee.Undo();
        }
        SomeDataUpdated();
    });
    Listen(boosterManager.PauseRequired,
           [this](bool isPause) { referee.SetLevelPause(PauseStates::Booster, isPause); });
    Forward(boosterManager.BoostersUpdated, SomeDataUpdated);
}

void GameplayManager::AnnounceRecipes() {
    // A copy, since listeners replace orders.
    RecipesUpdated(Recipes(recipes.activeRecipes.Value()));
}

void GameplayManager::ShowPreLevel() {
    referee.SetGameState(GameState::PreLevel);
}

void GameplayManager::StartLevel() {
    gameLog.AddLevelStart();
    referee.SetGameState(GameState::GameActive);
    AnnounceRecipes();
}

void GameplayManager::SetLevelPause(PauseStates pauseCause, bool isPaused) {
    gameLog.AddPause(isPaused);
    referee.SetLevelPause(pauseCause, isPaused);
}

void GameplayManager::Dispose() {
    EndFlows();
    gameState.CloseLevel();

    // The manager is set up again for another level, so a listener left here would hear that
    // level's events as well.
    RecipeFailedByTimeout.Clear();
    RecipesUpdated.Clear();
    OnWildBoosterResultReceived.Clear();
    OnMaxLoyaltyBoosterUsed.Clear();
    OnCloudBlockerActivated.Clear();
    OnCardSwiped.Clear();
    SomeDataUpdated.Clear();
    gameLog.Restart();

    deck.Dispose();
    recipeManager.Dispose();
    boosterManager.Dispose();
    Log::Info("Dispose gameplay manager");
}

// Null for an id the deck does not hold and for a card already used. This is what makes a repeated
// swipe of the same card do nothing.
CardPtr GameplayManager::FindWaitingCard(const std::string& instanceId) const {
    const CardPtr card = deck.GetIngredient(instanceId);
    return card && !card->used ? card : nullptr;
}

Task<> GameplayManager::IngredientSelected(std::string ingredientInDeckInstanceId, bool isWild) {
    const CardPtr card = FindWaitingCard(ingredientInDeckInstanceId);
    if (!card) {
        co_return;
    }
    audio.PlaySound(isWild ? AudioNames::WildWin : AudioNames::Swipe);
    const IngredientUsingResult result = recipeManager.TryUse(card);
    gameLog.AddSwipe(result);
    deck.TopIngredientUsedFor(result);
    co_await referee.ProcessIngredientUsing(result);
    // The verdict is read after the recipes, the deck and the referee have dealt with the card.
    // `card` shares ownership, so it is still valid after the wait above.
    OnCardSwiped(card, !card->WasMistake(), SwipeDirections::Up);
    SomeDataUpdated();
}

void GameplayManager::IngredientDeselected(const std::string& ingredientInDeckInstanceId) {
    const CardPtr card = FindWaitingCard(ingredientInDeckInstanceId);
    if (!card) {
        return;
    }
    // The same order as for a swipe up, but without a wait, so the whole move is complete when the
    // call returns.
    const IngredientDeclineResult result = recipeManager.TryDecline(card);
    gameLog.AddSwipe(result);
    deck.TopIngredientDeclined(result);
    referee.ProcessIngredientDeclining(result);
    OnCardSwiped(card, !card->WasMistake(), SwipeDirections::Down);
    SomeDataUpdated();
    audio.PlaySound(AudioNames::Swipe);
}

Task<> GameplayManager::BoosterClick(InLevelBoosterPtr clickedBooster) {
    return boosterManager.BoosterClick(std::move(clickedBooster));
}

// A wild card from outside the deck. It waits for an order to fill and, after a loss, for the continue.
Task<IngredientUsingResult> GameplayManager::UseExtraWildCard() {
    co_await WaitUntil([this] {
        // With one order completed and one open the wait ends; with both completed it goes on. An
        // empty list also keeps it waiting, since all_of is true for no elements.
        return !gameState.IsDecided() &&
               !std::ranges::all_of(recipes.activeRecipes.Value(), &RecipeConfigDataEntity::Completed);
    });
    co_return recipeManager.TryUse(
        std::make_shared<IngredientCardDataEntity>(IngredientCardDataEntity{.cardType = KnownItems::WildCard}));
}

Task<> GameplayManager::UseWildBooster() {
    const IngredientUsingResult result = co_await UseExtraWildCard();
    // Raised before the referee counts the card, the reverse of a swipe, where listeners hear
    // last.
    OnWildBoosterResultReceived(result);
    co_await referee.ProcessIngredientUsing(result);
    SomeDataUpdated();
}

void GameplayManager::UseGiftWild() {
    TaskHelpers::Run(ServeGiftWild());
}

Task<> GameplayManager::ServeGiftWild() {
    const IngredientUsingResult result = co_await UseExtraWildCard();
    Increase(gameState.numberOfInstantWilds);
    // Only a completed dish reaches the referee, and the card itself is not processed as a move.
    // The flag also guards the dereference of the recipe below.
    if (result.recipeWasCompleted) {
        referee.CountServedDish(*result.usedForRecipe);
        referee.CheckGameFinish();
    }
    SomeDataUpdated();
}

std::vector<SeveralItem> GameplayManager::UseJackpotWithTheWin(const std::string& ingredientInDeckInstanceId) {
    const CardPtr card = FindWaitingCard(ingredientInDeckInstanceId);
    if (!card || !card->IsJackpot()) {
        return {};
    }
    // The recipes and the deck take the card as in a swipe, but the referee is left out and
    // OnCardSwiped is not raised, since the level is already won. The bonus goes back to the
    // caller instead.
    const IngredientUsingResult result = recipeManager.TryUse(card);
    gameLog.AddSwipe(result);
    deck.TopIngredientUsedFor(result);
    SomeDataUpdated();
    return {GameStatePresenter::JackpotBonus(*card)};
}

RecipePtr GameplayManager::GetNewRecipesAndUpdateActiveRecipes(const RecipeConfigDataEntity& oldRecipe) {
    return recipeManager.GetNewRecipesAndUpdateActiveRecipes(oldRecipe);
}

void GameplayManager::RaiseRecipes() {
    recipeManager.RaiseAllRecipes();
}

void GameplayManager::ContinueLevel(const Prolongation& prolongation) {
    // Only a lost level can be continued. A second call finds the state active again and changes
    // nothing, so the limits are not extended twice for one loss.
    if (gameState.state.Value() != GameState::GameLose) {
        return;
    }
    prolong.Apply(prolongation);
    // Before the state turns active, so that an extra wild card that waited out the loss finds
    // refilled orders when its wait ends.
    RaiseRecipes();
    gameState.state.Set(GameState::GameActive);
    goalsAndLimits.AnnounceLimits();
}

Task<GameplayDataEntity> GameplayManager::GetDataEntity() {
    GameplayDataEntity data{.ingredientCardsQueue = &deck.CardsDeck()};
    data.boosters = co_await boosterManager.GetCurrentBoosters(deck.HistoryCount(), recipes.activeRecipes.Value(),
                                                               goalsAndLimits.limitFailScale.Value());
    data.coinsCount = co_await inventory.GetCount(KnownItems::Coin);
    co_return data;
}

std::vector<CardBlockerConfigDto> GameplayManager::GetBlockersToInstantiate() const {
    return levelConfig.GetLevel().blockerConfig.cardBlockersConfig.cardBlockers;
}

PreLevelBoosters GameplayManager::GetCurrentPreLevelBoosters() const {
    return boosterManager.GetCurrentPreLevelBoosters();
}

PreLevelBoosters GameplayManager::GetCardAntiBlockers() const {
    return boosterManager.GetCardAntiBlockers();
}

void GameplayManager::ShowFingerHint(IFingerHintCard& card, bool isDragStarted) {
    if (levelConfig.GetLevel().order > lastLevelWithFingerHints) {
        return;
    }
    // TryDecline serves here as a question: the order it says could take the card decides the
    // hint, and null means that none could.
    const RecipePtr recipe = recipeManager.TryDecline(card.Data()).canBeUsedForRecipe;
    Log::Info("Card ingredient: {} used to {} status {}", card.Data()->IngredientId(), recipe ? recipe->dto.id : "",
              recipe ? "True" : "False");
    if (!gameState.IsActive() || isDragStarted) {
        card.HideFingerHint();
    } else {
        card.ShowFingerHint(recipe != nullptr);
    }
}

} // namespace dishwave::gameplay
