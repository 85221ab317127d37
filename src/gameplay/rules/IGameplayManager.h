// The one way into the rules of a level, for the board and the popups around it.
//
// A level goes: LevelConfigModel::ResetForConfig, GameStateModel::Reset, InitForExistingConfig; the board fills the
// goals, the scales and the bombs; ShowPreLevel, StartLevel, the moves, Dispose.
#pragma once

#include "gameplay/rules/boosters/BoosterDataEntities.h"
#include "gameplay/rules/deck/IngredientCardDataEntity.h"
#include "gameplay/rules/state/GameState.h"
#include "platform/tasks/Task.h"

namespace dishwave::gameplay {

struct Prolongation;

// What the board draws.
struct GameplayDataEntity {
    // The deck's own list, used cards included. It goes on changing.
    const Cards* ingredientCardsQueue = nullptr;
    InLevelBoosters boosters;
    int coinsCount = 0;
};

namespace SwipeDirections {
inline constexpr std::string_view Up = "swipeUp";
inline constexpr std::string_view Down = "swipeDown";
} // namespace SwipeDirections

// A card on the screen that can show a newcomer which way to swipe.
class IFingerHintCard {
public:
    virtual ~IFingerHintCard() = default;

    [[nodiscard]] virtual CardPtr Data() const = 0;
    virtual void ShowFingerHint(bool canBeUsedForRecipe) = 0;
    virtual void HideFingerHint() = 0;
};

class IGameplayManager {
public:
    virtual ~IGameplayManager() = default;

    virtual Task<> InitForExistingConfig() = 0;
    virtual void ShowPreLevel() = 0;
    virtual void StartLevel() = 0;
    virtual void SetLevelPause(PauseStates pauseCause, bool isPaused) = 0;
    // Ends the level's waits, drops every listener of the events below and starts a new session log.
    virtual void Dispose() = 0;

    // A swipe up, and a swipe down. A card that the deck does not hold, or that is used already, is ignored.
    virtual Task<> IngredientSelected(std::string ingredientInDeckInstanceId, bool isWild) = 0;
    virtual void IngredientDeselected(const std::string& ingredientInDeckInstanceId) = 0;
    virtual Task<> BoosterClick(InLevelBoosterPtr clickedBooster) = 0;
    // The gift chest's wild card has reached the orders. It is no move, but a dish that it completes is served.
    virtual void UseGiftWild() = 0;
    // The level is won while this jackpot showed its coins on its way to be used: it is used now, as part of the win.
    // Returns what it adds to the inventory beside the level's rewards, for the win's deal to hold; nothing for a card
    // that is not a jackpot waiting in the deck.
    virtual std::vector<catalogue::SeveralItem> UseJackpotWithTheWin(const std::string& ingredientInDeckInstanceId) = 0;

    // Replaces an order whose completion or failure has been shown.
    virtual RecipePtr GetNewRecipesAndUpdateActiveRecipes(const RecipeConfigDataEntity& oldRecipe) = 0;
    virtual void RaiseRecipes() = 0;
    // The player has paid what ProlongModel::Quote asked: extends the limits, refills the orders and plays on.
    virtual void ContinueLevel(const Prolongation& prolongation) = 0;

    virtual Task<GameplayDataEntity> GetDataEntity() = 0;
    [[nodiscard]] virtual std::vector<catalogue::CardBlockerConfigDto> GetBlockersToInstantiate() const = 0;
    [[nodiscard]] virtual PreLevelBoosters GetCurrentPreLevelBoosters() const = 0;
    [[nodiscard]] virtual PreLevelBoosters GetCardAntiBlockers() const = 0;
    // A line for each move and each pause.
    [[nodiscard]] virtual std::string GetGameSessionLog() const = 0;

    // Only in the first two levels.
    virtual void ShowFingerHint(IFingerHintCard& card, bool isDragStarted) = 0;

    Event<RecipePtr> RecipeFailedByTimeout;
    Event<const Recipes&> RecipesUpdated;
    Event<const IngredientUsingResult&> OnWildBoosterResultReceived;
    Event<> OnMaxLoyaltyBoosterUsed;
    // With the order's instance id. The listener charges the mistake if the order is still shown.
    Event<std::string> OnCloudBlockerActivated;
    // The card, whether the swipe was right, and one of SwipeDirections.
    Event<CardPtr, bool, std::string_view> OnCardSwiped;
    // The board must be drawn again. It comes last, when the move is complete.
    Event<> SomeDataUpdated;
};

} // namespace dishwave::gameplay
