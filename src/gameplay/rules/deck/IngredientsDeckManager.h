// The deck of the level in play. At a loss it lays the wild cards of the continue on offer on top.
#pragma once

#include "gameplay/rules/deck/CardDealer.h"
#include "gameplay/rules/deck/IIngredientsDeckManager.h"
#include "gameplay/rules/goals/ProlongModel.h"
#include "gameplay/rules/state/GameStateModel.h"

namespace dishwave::gameplay {

class IngredientsDeckManager final : public IIngredientsDeckManager, Listener {
public:
    IngredientsDeckManager(CardDealer& dealer, GameStateModel& gameState, const ProlongModel& prolong)
        : dealer(dealer), gameState(gameState), prolong(prolong) {}

    [[nodiscard]] const Cards& CardsDeck() const override { return cardsDeck; }
    [[nodiscard]] CardPtr TopCard() const override;
    [[nodiscard]] int HistoryCount() const override { return static_cast<int>(history.size()); }

    void InitDeck(const catalogue::Level& level) override;
    [[nodiscard]] CardPtr GetIngredient(const std::string& ingredientInDeckInstanceId) const override;
    void TopIngredientUsedFor(const IngredientUsingResult& usingResult) override;
    void TopIngredientDeclined(const IngredientDeclineResult& declineResult) override;
    bool Undo() override;
    CardPtr DestroyTopCard() override;
    void Dispose() override;

private:
    void Add(const CardPtr& card);
    void MarkUsed(const CardPtr& card);
    void FillNeededCardsToDeck();
    void OnUpdateState(GameState state);

    CardDealer& dealer;
    GameStateModel& gameState;
    const ProlongModel& prolong;

    Cards cardsDeck;
    // Those of cardsDeck that are not used, so that a swipe costs the same however long the level is.
    Cards waiting;
    Cards history;
};

} // namespace dishwave::gameplay
