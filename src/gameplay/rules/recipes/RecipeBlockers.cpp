/*
 * Decides whether a new order gets a blocker, and runs its effect as a coroutine. ActivateBlockers
 * asks Candidates what is allowed beside the blockers already placed, rolls the drop chance, picks
 * by weight and records the choice. That record in recipesWithBlockers steers later picks until
 * Forget removes it, so Forget must be called when an order leaves the board. With the
 * anti-blocker on, the order is still marked and recorded, but no countdown or hiding follows.
 */
#include "gameplay/rules/recipes/RecipeBlockers.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/tasks/Waits.h"

namespace dishwave::gameplay {

void RecipeBlockers::InitFromConfig(const catalogue::RecipeBlockersConfigDto& levelConfig, bool hasAntiBlocker) {
    config = levelConfig;
    isAntiBlockerEnabled = hasAntiBlocker;
}

void RecipeBlockers::ActivateBlockers(const RecipePtr& recipe) {
    if (!gameState.IsActive()) {
        return;
    }
    const std::vector<Blocker> candidates = Candidates();
    if (candidates.empty() || random.Value() > config.dropChance) {
        return;
    }
    // The pick points into candidates, which ends with this call; the record and the coroutines
    // therefore take copies.
    const Blocker* blocker = random.PickWeighted(candidates, &Blocker::weight);
    if (blocker == nullptr) {
        return;
    }

    recipesWithBlockers.push_back({*blocker, recipe->instanceId});
    if (blocker->type == Blocker::BlockerType::Cloud) {
        TaskHelpers::Run(ActivateCloud(*blocker, recipe));
        Increase(gameState.shownDishesBlockerCloudCount);
    } else {
        TaskHelpers::Run(HideLine(*blocker, recipe));
        Increase(gameState.shownDishesBlockerHideCount);
    }
}

std::vector<RecipeBlockers::Blocker> RecipeBlockers::Candidates() const {
    if (recipesWithBlockers.empty()) {
        return config.recipeBlockers;
    }
    std::vector<Blocker> candidates;
    // Repeats what is already placed, once per blocked order, so two clouds and one hidden line
    // give the cloud two entries. This flag wins if both are set.
    if (config.enableTheSameMultiblockers) {
        std::ranges::transform(recipesWithBlockers, std::back_inserter(candidates), &Placed::blocker);
    } else if (config.enableTheDifferentMultiblockers) {
        candidates = config.recipeBlockers;
        for (const Placed& placed : recipesWithBlockers) {
            std::erase_if(candidates, [&](const Blocker& blocker) { return blocker.type == placed.blocker.type; });
        }
    }
    // With neither flag set the list is empty, and no second order is blocked while one still is.
    return candidates;
}

// Takes its arguments by value, because references could dangle once the coroutine waits.
Task<> RecipeBlockers::ActivateCloud(Blocker blocker, RecipePtr recipe) {
    recipe->cloudBlocker = {.delay = blocker.activePhaseTime, .isAntiBlockerEnabled = isAntiBlockerEnabled};
    if (isAntiBlockerEnabled) {
        co_return;
    }
    // Only seconds that end during play count.
    for (Seconds left(blocker.activePhaseTime); left > 0s;) {
        co_await Delay(1s);
        // Checked once, at the end of each second: a countdown of 3 with one such check outside
        // play takes 4 seconds.
        if (gameState.IsActive()) {
            left -= 1s;
        }
    }
    OnCloudBlockerActivated(recipe->instanceId);
}

Task<> RecipeBlockers::HideLine(Blocker blocker, RecipePtr recipe) {
    IngredientConfigDataEntity& line = random.Pick(recipe->ingredients);
    line.isAntiBlockerEnabled = isAntiBlockerEnabled;
    // A line that is already filled is not hidden, and no other is picked in its place.
    if (line.amount > 0 && !isAntiBlockerEnabled) {
        line.blocked = true;
        co_await Delay(Seconds(blocker.activePhaseTime));
        // The coroutine's own RecipePtr keeps this line alive even if the order has left the board
        // during the wait.
        line.blocked = false;
    }
}

void RecipeBlockers::Forget(const std::string& instanceId) {
    std::erase_if(recipesWithBlockers, [&](const Placed& placed) { return placed.instanceId == instanceId; });
}

void RecipeBlockers::Dispose() {
    EndFlows();
    recipesWithBlockers.clear();
}

} // namespace dishwave::gameplay
