// The stream of cards. It keeps two waiting, records each swipe, and can take swipes back.
#pragma once

#include "gameplay/rules/deck/IngredientCardDataEntity.h"

namespace dishwave::gameplay {

class IIngredientsDeckManager {
public:
    virtual ~IIngredientsDeckManager() = default;

    // Every card of the level in the order of dealing, used ones included.
    [[nodiscard]] virtual const Cards& CardsDeck() const = 0;
    // Null between levels.
    [[nodiscard]] virtual CardPtr TopCard() const = 0;
    // How many swipes can be taken back.
    [[nodiscard]] virtual int HistoryCount() const = 0;

    // The opening orders must be on the board, since cards are dealt to suit them.
    virtual void InitDeck(const catalogue::Level& level) = 0;
    // Null when the deck has no such card.
    [[nodiscard]] virtual CardPtr GetIngredient(const std::string& ingredientInDeckInstanceId) const = 0;

    virtual void TopIngredientUsedFor(const IngredientUsingResult& usingResult) = 0;
    virtual void TopIngredientDeclined(const IngredientDeclineResult& declineResult) = 0;
    // Puts the card of the last swipe back on top, if there is one. True when that swipe was a mistake.
    virtual bool Undo() = 0;
    virtual CardPtr DestroyTopCard() = 0;

    virtual void Dispose() = 0;
};

} // namespace dishwave::gameplay
