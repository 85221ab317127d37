/*
 * Works out one visit's showcase from the world, the current level and the memory of earlier
 * visits. It stores nothing itself: the updated memory goes back in the result. The dishes are
 * listed first, because the newest is taken to be the one just before the first locked dish, and
 * both the scroll and the bar are arranged around it. That search relies on the world listing its
 * levels in ascending order.
 */
#include "lobby/showcase/DishesShowcase.h"

#include <algorithm>
#include <utility>

namespace dishwave::lobby {

namespace {

// The bar runs on past the last dish into the next restaurant, so a step is a little less than an even share.
constexpr float stepShortfall = 0.0035F;

DishState StateOf(int openLevel, int currentLevelOrder) {
    if (openLevel == currentLevelOrder) {
        return DishState::New;
    }
    return openLevel < currentLevelOrder ? DishState::Opened : DishState::Locked;
}

std::vector<ShowcaseDish> ListDishes(const catalogue::World& world, const catalogue::RecipesCollection& recipes,
                                     int currentLevelOrder) {
    std::vector<ShowcaseDish> dishes;
    for (const catalogue::Level& level : world.levelConfigsDto) {
        for (const catalogue::LevelRecipe& served : level.recipes) {
            const catalogue::Recipe* recipe = recipes.GetItemById(served.recipeId);
            // Only the first level that serves a recipe counts: one served in levels 2 and 5 is
            // listed once, with openLevel 2.
            if (recipe != nullptr && std::ranges::find(dishes, recipe->id, &ShowcaseDish::recipeId) == dishes.end()) {
                dishes.push_back({recipe->id, recipe->icon, level.order, StateOf(level.order, currentLevelOrder)});
            }
        }
    }
    return dishes;
}

void ArrangeScroll(DishesShowcase& showcase, std::size_t newest) {
    const ShowcaseDish& dish = showcase.dishes[newest];
    const bool isEveryDishOpened = newest + 1 == showcase.dishes.size();
    showcase.isRevealUnseen = dish.state == DishState::New && showcase.memory.newOpenedRecipe != dish.openLevel;
    showcase.scrollTo = newest;
    // Say the newest of 6 dishes has index 3 and is new at level 7, while the memory holds 4. The
    // strip then goes from 2 to 3 and 7 is remembered, so the next visit starts and ends at 3.
    showcase.scrollFrom = showcase.isRevealUnseen && !isEveryDishOpened && newest > 0 ? newest - 1 : newest;
    if (showcase.isRevealUnseen || isEveryDishOpened) {
        showcase.memory.newOpenedRecipe = dish.openLevel;
    }
}

// A step for every dish after the first, and a share of the way to the next for every level played since.
void ArrangeBar(DishesShowcase& showcase, std::size_t newest, int currentLevelOrder, int allLevelsToAccomplish) {
    const std::vector<ShowcaseDish>& dishes = showcase.dishes;
    // With 5 dishes a step is 0.2 - 0.0035 = 0.1965. If the dish at index 2 is new, the bar goes
    // from 0.1965 to 0.393.
    const float step = 1 / static_cast<float>(dishes.size()) - stepShortfall;
    const float atNewest = step * static_cast<float>(newest);
    if (dishes[newest].state == DishState::New) {
        showcase.barFrom = std::max(atNewest - step, 0.0F);
        showcase.barTo = atNewest;
        return;
    }

    const bool isEveryDishOpened = newest + 1 == dishes.size();
    const float stretch = isEveryDishOpened ? 1 - atNewest : step;
    const int start = dishes[newest].openLevel;
    // If that dish opened at level 4, the next opens at 8 and the player is at 6, the bar has gone
    // 2 of 4 levels, to 0.393 + 0.09825 = 0.49125. After the last dish, the levels left share out
    // the rest of the bar instead of a step.
    const int end = isEveryDishOpened ? allLevelsToAccomplish : dishes[newest + 1].openLevel;
    showcase.barFrom = atNewest;
    showcase.barTo =
        atNewest + stretch / static_cast<float>(end - start) * static_cast<float>(currentLevelOrder - start);
    // Stores the current level and compares the old one with it, so the advance counts as unseen
    // only on the first visit at a level.
    showcase.isAdvanceUnseen = std::exchange(showcase.memory.lastOpenedLevel, currentLevelOrder) != currentLevelOrder;
}

} // namespace

DishesShowcase ArrangeShowcase(const catalogue::World& world, const catalogue::RecipesCollection& recipes,
                               int currentLevelOrder, bool isAllLevelsCompleted, ShowcaseMemory memory) {
    DishesShowcase showcase{.dishes = ListDishes(world, recipes, currentLevelOrder),
                            .isAllLevelsCompleted = isAllLevelsCompleted,
                            .memory = memory};
    const auto firstLocked = std::ranges::find(showcase.dishes, DishState::Locked, &ShowcaseDish::state);
    // Also false for an empty list, so neither the division by the number of dishes nor back() is
    // reached without dishes. Scroll and bar then keep their zeros.
    if (firstLocked != showcase.dishes.begin()) {
        const auto newest = static_cast<std::size_t>(firstLocked - showcase.dishes.begin() - 1);
        const int lastLevelOrder = world.levelConfigsDto.back().order;
        ArrangeScroll(showcase, newest);
        // Until all levels are completed, the end lies one past the last level, so that merely
        // standing on the last one doesn't fill the bar.
        ArrangeBar(showcase, newest, currentLevelOrder, isAllLevelsCompleted ? lastLevelOrder : lastLevelOrder + 1);
    }
    return showcase;
}

} // namespace dishwave::lobby
