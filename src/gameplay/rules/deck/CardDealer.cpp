/*
 * Deals the cards of a level one by one. InitFromConfig must come first, as it sets the level and
 * the rhythm that the other methods read. Deal then numbers each card and tries wild, jackpot and
 * ingredient in that order. An ingredient is chosen by the rhythm's step for that number and by
 * what the active recipes still lack, so the same level deals differently as the board changes.
 */
#include "gameplay/rules/deck/CardDealer.h"

#include "platform/log/Log.h"

namespace dishwave::gameplay {
namespace {

using namespace catalogue;

constexpr int percent = 100;

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

// An ingredient that two lines need is listed twice, and so is twice as likely.
std::vector<std::string> NeededIngredients(const Recipes& recipes) {
    std::vector<std::string> needed;
    for (const RecipePtr& recipe : recipes) {
        for (const IngredientConfigDataEntity& line : recipe->ingredients) {
            // A line at zero is already filled.
            if (line.amount > 0) {
                needed.push_back(line.id);
            }
        }
    }
    return needed;
}

} // namespace

void CardDealer::InitFromConfig(const Level& config) {
    if (config.ingredientsProbabilities.empty()) {
        throw ContentError(fmt::format("Level {} has no ingredientsProbabilities.", config.order));
    }
    level = &config;
    // One rhythm is drawn for the whole level, so a replay may follow another.
    rhythm = &probabilities.Require(random.Pick(config.ingredientsProbabilities));
    currentCardOrder = 0;

    levelIngredients.clear();
    for (const LevelRecipe& recipe : config.recipes) {
        for (const RecipeIngredient& ingredient : recipesCollection.Require(recipe.recipeId).ingredients) {
            // Each id is kept once, however many recipes share it, so that a draw from this list
            // favours none.
            if (!Contains(levelIngredients, ingredient.ingredientId)) {
                levelIngredients.push_back(ingredient.ingredientId);
            }
        }
    }
}

CardPtr CardDealer::Deal() {
    // Only cards dealt here advance the count; the public spawn methods take their order from the
    // caller.
    const int order = currentCardOrder++;
    if (order > 0 && random.Value() <= level->cardTypesConfigDto.wildCardChance) {
        return SpawnWildCard(order);
    }
    return order > 0 && DrawJackpot() ? SpawnJackpotCard(order) : SpawnIngredientCard(order);
}

CardPtr CardDealer::NewCard(std::string cardType, int order) {
    return std::make_shared<IngredientCardDataEntity>(
        IngredientCardDataEntity{.instanceId = random.Guid(), .cardType = std::move(cardType), .order = order});
}

CardPtr CardDealer::SpawnWildCard(int order) {
    CardPtr card = NewCard(KnownItems::WildCard, order);
    card->blocker = GetCardBlocker();
    return card;
}

// The copy has an id of its own and carries no blocker.
CardPtr CardDealer::SpawnCopy(const IngredientCardDataEntity& card, int order) {
    CardPtr copy = NewCard(card.cardType, order);
    copy->dto = card.dto;
    copy->ingredientDto = card.ingredientDto;
    return copy;
}

// With a gap of 3, attempts 1, 4 and 7 qualify. A gap below 1 turns jackpots off, and the check
// also keeps the remainder from dividing by zero.
bool CardDealer::DrawJackpot() {
    const CardTypesConfigDto& config = level->cardTypesConfigDto;
    return !wasJackpotDealt && config.jackpotCardGapTry >= 1 &&
           (userProfile.GetWorldProgression().lastLevelAttempts - 1) % config.jackpotCardGapTry == 0 &&
           random.Value() < config.jackpotCardChance;
}

CardPtr CardDealer::SpawnJackpotCard(int order) {
    // Set before the lookup, so a jackpot missing from the collection is logged once and not tried
    // again.
    wasJackpotDealt = true;
    const std::string& jackpotId = level->cardTypesConfigDto.usedJackpot;
    const Jackpot* jackpot = jackpots.GetItemById(jackpotId);
    if (jackpot == nullptr) {
        Log::Error("Can't find jackpot cart with type {}. Spawning simple ingredient card...", jackpotId);
        return SpawnIngredientCard(order);
    }
    CardPtr card = NewCard(KnownItems::JackpotCard, order);
    card->dto = {.ingredientId = KnownItems::Coin, .amount = jackpot->coinsRewardAmount};
    card->prefab = jackpot->prefab;
    return card;
}

CardPtr CardDealer::SpawnIngredientCard(int order) {
    CardPtr card = NewCard(KnownItems::IngredientCard, order);
    card->ingredientDto = &ingredientsCollection.Require(GetRandomIngredient(order));
    card->dto = {.ingredientId = card->ingredientDto->id, .amount = 1};
    card->blocker = GetCardBlocker();
    return card;
}

std::string CardDealer::GetRandomIngredient(int order) {
    // The steps repeat: with 4 of them, cards 0, 4 and 8 share the first.
    const int chance = rhythm->steps.at(static_cast<std::size_t>(order) % rhythm->steps.size());
    const std::vector<std::string> needed = NeededIngredients(recipes.activeRecipes.Value());
    // A step of 100 always passes, so a needed ingredient is certain as long as there is one.
    if (!needed.empty() && chance >= random.Range(0, percent)) {
        return random.Pick(needed);
    }
    // A failed roll deals something that no active recipe needs. If the recipes need everything in
    // the level, the draw falls back to the full list.
    std::vector<std::string> spare = levelIngredients;
    std::erase_if(spare, [&](const std::string& id) { return Contains(needed, id); });
    return random.Pick(spare.empty() ? levelIngredients : spare);
}

// Two draws: whether there is a blocker at all, then which one by weight. The card gets a copy of
// the config.
std::optional<CardBlockerConfigDto> CardDealer::GetCardBlocker() {
    const CardBlockersConfigDto& config = level->blockerConfig.cardBlockersConfig;
    if (random.Value() > config.dropChance) {
        return std::nullopt;
    }
    const auto* blocker = random.PickWeighted(config.cardBlockers, &CardBlockerConfigDto::weight);
    return blocker != nullptr ? std::optional(*blocker) : std::nullopt;
}

} // namespace dishwave::gameplay
