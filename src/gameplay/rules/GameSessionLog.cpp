/*
 * Builds the record as one growing string, a line for each start, pause or swipe. Swipes in both
 * directions share one counter, so the numbers give the order of the moves; starts and pauses get
 * none.
 */
#include "gameplay/rules/GameSessionLog.h"

#include <fmt/core.h>

namespace dishwave::gameplay {
namespace {

// `line` is read only when there is a recipe, so the two must come together. Without a recipe the
// result is a bare comma, with both ids left blank.
std::string Describe(const RecipePtr& recipe, const IngredientConfigDataEntity* line) {
    return recipe ? recipe->dto.id + "," + line->id : ",";
}

} // namespace

void GameSessionLog::Restart() {
    text = "Game session log:\n";
    nextMove = 1;
}

void GameSessionLog::AddLevelStart() {
    text += "=== Level started ===\n";
}

void GameSessionLog::AddPause(bool isPaused) {
    text += fmt::format("=== Pause setted to: {} ===\n", isPaused ? "True" : "False");
}

void GameSessionLog::AddSwipe(const IngredientUsingResult& result) {
    text +=
        fmt::format("[{}] direction: up  | ingredient: {} used to: {}\n", nextMove++,
                    result.usedIngredient->IngredientId(), Describe(result.usedForRecipe, result.usedForIngredient));
}

void GameSessionLog::AddSwipe(const IngredientDeclineResult& result) {
    text += fmt::format("[{}] direction: down | ingredient: {}, can be used to: {}\n", nextMove++,
                        result.usedIngredient->IngredientId(),
                        Describe(result.canBeUsedForRecipe, result.canBeUsedForIngredient));
}

} // namespace dishwave::gameplay
