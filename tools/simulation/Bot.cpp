/*
 * Models a player as a faultless choice that chance sometimes spoils. BestMove finds the right
 * move from the card and the orders, Decide may turn it round, and TimeFor tells how long the card
 * takes. Decide and TouchesBomb draw from the same random source, so the order of these calls
 * shapes a seeded run; TimeFor draws nothing.
 */
#include "simulation/Bot.h"

namespace dishwave::simulation {
namespace {

using namespace gameplay;
using catalogue::CardBlockerConfigDto;

Seconds TimeToOpen(const CardBlockerConfigDto& blocker) {
    // Noticing the blocker, and watching it break.
    constexpr Seconds overhead = 0.4s;
    constexpr Seconds tap = 0.2s;
    constexpr Seconds aimedTap = 0.3s;
    constexpr Seconds wipe = 0.2s;
    constexpr Seconds pull = 0.5s;

    // Ice with a param of 3 takes 0.4 + 3 * 0.2 = 1 s. A zip ignores the param and takes 0.4 + 0.5
    // = 0.9 s.
    switch (blocker.type) {
    case CardBlockerConfigDto::BlockerType::Ice:
        return overhead + blocker.param * tap;
    case CardBlockerConfigDto::BlockerType::Chain:
        return overhead + blocker.param * aimedTap;
    case CardBlockerConfigDto::BlockerType::Liquid:
        return overhead + blocker.param * wipe;
    case CardBlockerConfigDto::BlockerType::Zip:
        break;
    }
    return overhead + pull;
}

} // namespace

Move BestMove(const IngredientCardDataEntity& card, const Recipes& recipes) {
    const auto isOpen = [](const RecipePtr& recipe) { return !recipe->Completed() && recipe->currentLifeTime > 0; };
    const auto needsCard = [&](const RecipePtr& recipe) { return recipe->FindOpenLine(card.IngredientId()); };

    if (card.IsJackpot() || std::ranges::none_of(recipes, isOpen)) {
        return Move::Wait;
    }
    // A wild card needs no matching line: one open order, which the check above has ensured, is
    // enough.
    if (card.IsWild() ||
        std::ranges::any_of(recipes, [&](const RecipePtr& recipe) { return isOpen(recipe) && needsCard(recipe); })) {
        return Move::Use;
    }
    // No open order needs the card here. needsCard alone also finds orders that are completed or
    // out of time, and while one of those still has a line for the card, the answer is to wait.
    return std::ranges::any_of(recipes, needsCard) ? Move::Wait : Move::Decline;
}

Move Bot::Decide(const IngredientCardDataEntity& card, const Recipes& recipes) {
    const Move best = BestMove(card, recipes);
    // Wait returns before the draw, so it never turns into a slip and uses up no random number.
    if (best == Move::Wait || random.Value() >= skill.mistakeRate) {
        return best;
    }
    return best == Move::Use ? Move::Decline : Move::Use;
}

Seconds Bot::TimeFor(const IngredientCardDataEntity& card, const Recipes& recipes) const {
    constexpr double secondLook = 0.5;
    const bool isLineHidden = std::ranges::any_of(recipes, [](const RecipePtr& recipe) {
        return std::ranges::any_of(recipe->ingredients, &IngredientConfigDataEntity::blocked);
    });
    // The board shows no blocker on a level's first card.
    const Seconds opening = card.blocker && card.order != 0 ? TimeToOpen(*card.blocker) : 0s;
    // The second look lengthens the reading only, not the opening: 1.3 s a card becomes 1.95 s.
    return opening + skill.secondsPerCard * (isLineHidden ? 1 + secondLook : 1);
}

bool Bot::TouchesBomb(int bombCount) {
    // The chance grows with the number of bombs: a rate of 0.05 and 3 bombs give 0.15. Without
    // bombs nothing is drawn.
    return bombCount > 0 && random.Value() < skill.mistakeRate * static_cast<float>(bombCount);
}

} // namespace dishwave::simulation
