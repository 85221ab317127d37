/*
 * Keeps the same shared cards in two lists: cardsDeck holds used and waiting ones, waiting just
 * those still to be swiped. A swipe stores its result in the card, may enter the card in history,
 * and ends in MarkUsed, which takes it out of waiting and deals a replacement if too few are left.
 * Undo takes the latest card from history and lays a copy on top. InitDeck has to run first, as
 * the swipes and Undo count on a top card being there.
 */
#include "gameplay/rules/deck/IngredientsDeckManager.h"

#include "platform/log/Log.h"

namespace dishwave::gameplay {
namespace {
constexpr std::size_t cardsDeckDefaultSize = 2;
}

void IngredientsDeckManager::InitDeck(const catalogue::Level& level) {
    Keep(gameState.state.AddListener([this](GameState state) { OnUpdateState(state); }, false));
    dealer.InitFromConfig(level);
    FillNeededCardsToDeck();
}

void IngredientsDeckManager::Dispose() {
    StopListening();
    cardsDeck.clear();
    waiting.clear();
    history.clear();
}

CardPtr IngredientsDeckManager::TopCard() const {
    return waiting.empty() ? nullptr : std::ranges::min(waiting, {}, &IngredientCardDataEntity::order);
}

CardPtr IngredientsDeckManager::GetIngredient(const std::string& ingredientInDeckInstanceId) const {
    // Searches from the newest card back, and finds used cards too, since they stay in cardsDeck.
    const auto found = std::ranges::find(cardsDeck.rbegin(), cardsDeck.rend(), ingredientInDeckInstanceId,
                                         &IngredientCardDataEntity::instanceId);
    return found != cardsDeck.rend() ? *found : nullptr;
}

void IngredientsDeckManager::TopIngredientUsedFor(const IngredientUsingResult& usingResult) {
    const CardPtr& card = usingResult.usedIngredient;
    card->usingResult = usingResult;
    // Clears the card in the stored copy alone; the caller's result, which the reference above
    // points into, stays whole.
    card->usingResult->usedIngredient.reset();

    Log::Info("{} use!", card->WasMistake() ? "Bad" : "Good");
    // A correct use ends the chance to undo whatever came before it. A misused card that is no
    // ingredient leaves history as it was.
    if (!card->WasMistake()) {
        history.clear();
    } else if (card->IsIngredient()) {
        history.push_back(card);
    }
    MarkUsed(card);
}

void IngredientsDeckManager::TopIngredientDeclined(const IngredientDeclineResult& declineResult) {
    const CardPtr& card = declineResult.usedIngredient;
    card->declineResult = declineResult;
    card->declineResult->usedIngredient.reset();

    Log::Info("{} decline!", card->WasMistake() ? "Bad" : "Good");
    history.push_back(card);
    MarkUsed(card);
}

// False can mean an empty history or the undoing of a rightful decline.
bool IngredientsDeckManager::Undo() {
    if (history.empty()) {
        return false;
    }
    const CardPtr card = history.back();
    history.pop_back();
    // With the top card at order 4 the copy gets 3, and so comes up first.
    Add(dealer.SpawnCopy(*card, TopCard()->order - 1));
    return card->WasMistake();
}

CardPtr IngredientsDeckManager::DestroyTopCard() {
    CardPtr card = TopCard();
    if (card) {
        // Leaves no result and no history entry, so Undo cannot bring the card back.
        std::erase(cardsDeck, card);
        std::erase(waiting, card);
        FillNeededCardsToDeck();
    }
    return card;
}

void IngredientsDeckManager::Add(const CardPtr& card) {
    cardsDeck.push_back(card);
    waiting.push_back(card);
}

void IngredientsDeckManager::MarkUsed(const CardPtr& card) {
    card->used = true;
    std::erase(waiting, card);
    FillNeededCardsToDeck();
}

void IngredientsDeckManager::FillNeededCardsToDeck() {
    // Wild cards count as waiting: with two dealt and three wild cards, the fourth swipe is the
    // first to deal again.
    while (waiting.size() < cardsDeckDefaultSize) {
        Add(dealer.Deal());
    }
}

void IngredientsDeckManager::OnUpdateState(GameState state) {
    if (state != GameState::GameLose) {
        return;
    }
    // Swipes made before the loss cannot be undone after a continue.
    history.clear();
    if (const auto& extra = prolong.CurrentOffer().additionalItem; extra.itemId == catalogue::KnownItems::BoosterWild) {
        for (int order = 0; order < extra.amount; ++order) {
            Add(dealer.SpawnWildCard(order));
        }
    }
}

} // namespace dishwave::gameplay
