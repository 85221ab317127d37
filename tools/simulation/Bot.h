// A player of a given skill: so long a card, and so often the wrong way. It uses no boosters.
#pragma once

#include "gameplay/rules/deck/IngredientCardDataEntity.h"
#include "platform/tasks/Clock.h"
#include "platform/tasks/Random.h"

namespace dishwave::simulation {

struct Skill {
    Seconds secondsPerCard = 0.8s;
    // From 0 to 1.
    float mistakeRate = 0;
};

inline constexpr Skill sharpPlayer{0.8s, 0.01F};
inline constexpr Skill casualPlayer{1.3s, 0.05F};

enum class Move { Use, Decline, Wait };

// What a faultless player does with the top card. A jackpot plays itself, and while no order can take a card, or the
// one that needs this card is just leaving, no swipe is safe.
Move BestMove(const gameplay::IngredientCardDataEntity& card, const gameplay::Recipes& recipes);

class Bot {
public:
    // Its chance is its own, so that its slips do not change the cards that a seed deals.
    Bot(Skill skill, std::uint64_t seed) : skill(skill), random(~seed) {}

    Move Decide(const gameplay::IngredientCardDataEntity& card, const gameplay::Recipes& recipes);

    // From the card reaching the top to the swipe: opening its blocker, reading it, and a second look when a line of
    // an order is hidden.
    [[nodiscard]] Seconds TimeFor(const gameplay::IngredientCardDataEntity& card,
                                  const gameplay::Recipes& recipes) const;

    // Whether a swipe through so many bombs hits one.
    bool TouchesBomb(int bombCount);

private:
    Skill skill;
    Random random;
};

} // namespace dishwave::simulation
