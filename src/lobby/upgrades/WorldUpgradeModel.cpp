/*
 * Works out what each furnishing costs and whether it can be bought, from the stored levels and a
 * count of hammers. ItemsProgress is the source of the levels, and UpgradableItems is derived from
 * it through Evaluate. A change to the former shows in the latter only after
 * UpdateUpgradableStates.
 */
#include "lobby/upgrades/WorldUpgradeModel.h"

#include <algorithm>

namespace dishwave::lobby {

using player::WorldItemUpgradeInfo;

WorldUpgradeModel::UpgradableItemState WorldUpgradeModel::Evaluate(const catalogue::WorldUpgradableItem& item,
                                                                   int level, int hammers) {
    // A stored level of 7 counts as 5 where the content now ends at 5.
    level = std::clamp(level, 0, item.MaxUpgradeLevel());
    const std::optional<int> cost = item.GetUpgradeHammersCost(level);
    return {.dto = &item,
            .currentUpgradeLevel = level,
            .canBeUpgraded = cost && hammers >= *cost,
            .upgradeHammersCost = cost};
}

void WorldUpgradeModel::Reset() {
    UpgradableItems.Dispose();
    ItemsProgress.Dispose();
    IsUpgradingStateActive.Dispose();
    IsAutoUpgrading.Dispose();
}

int WorldUpgradeModel::GetUpgradeLevel(const std::string& itemId) const {
    const auto& progress = ItemsProgress.Value();
    const auto found = std::ranges::find(progress, itemId, &WorldItemUpgradeInfo::itemId);
    // A furnishing that was never upgraded has no record, and stands at level 0.
    return found != progress.end() ? found->level : 0;
}

std::vector<WorldItemUpgradeInfo> WorldUpgradeModel::ProgressWith(const std::string& itemId, int level) const {
    // Works on a copy, so the result can be offered in a deal while the model keeps the old
    // levels.
    auto progress = ItemsProgress.Value();
    if (const auto found = std::ranges::find(progress, itemId, &WorldItemUpgradeInfo::itemId);
        found != progress.end()) {
        found->level = level;
    } else {
        progress.push_back({itemId, level});
    }
    return progress;
}

void WorldUpgradeModel::UpdateUpgradableStates(int hammers) {
    auto states = UpgradableItems.Value();
    for (UpgradableItemState& state : states) {
        state = Evaluate(*state.dto, GetUpgradeLevel(state.dto->id), hammers);
    }
    UpgradableItems.Set(std::move(states));
}

WorldUpgradeModel::UpgradableItemState WorldUpgradeModel::GetState(const std::string& itemId) const {
    for (const UpgradableItemState& state : UpgradableItems.Value()) {
        if (state.dto->id == itemId) {
            return state;
        }
    }
    throw catalogue::ContentError("This world has no furnishing \"" + itemId + "\".");
}

bool WorldUpgradeModel::CanUpgradeAny() const {
    return std::ranges::any_of(UpgradableItems.Value(), &UpgradableItemState::canBeUpgraded);
}

bool WorldUpgradeModel::IsMaxLevelsUpgrade() const {
    return std::ranges::all_of(UpgradableItems.Value(), [](const UpgradableItemState& state) {
        // Compares levels rather than canBeUpgraded, which is also false when hammers are merely
        // short.
        return state.currentUpgradeLevel >= state.dto->MaxUpgradeLevel();
    });
}

int WorldUpgradeModel::GetRemainingCost() const {
    int cost = 0;
    for (const UpgradeOrderStep& step : GetUpgradesOrderedList(true)) {
        cost += step.upgradeHammersCost;
    }
    return cost;
}

std::vector<WorldUpgradeModel::UpgradeOrderStep>
WorldUpgradeModel::GetUpgradesOrderedList(bool includeNotReadyToUpgradableItems) const {
    std::vector<UpgradeOrderStep> steps;
    for (const UpgradableItemState& state : UpgradableItems.Value()) {
        // Only the next level has to be affordable. The furnishing then adds all its remaining
        // levels, even those beyond the player's means, and the caller must apply the budget.
        if (!state.canBeUpgraded && !includeNotReadyToUpgradableItems) {
            continue;
        }
        for (int level = state.currentUpgradeLevel; level < state.dto->MaxUpgradeLevel(); ++level) {
            const int cost = state.dto->GetUpgradeHammersCost(level).value_or(0);
            // Inserting after equal prices keeps the world's order among them. If A has levels at
            // 5 and 10, and B one at 5, the list becomes A 5, B 5, A 10.
            steps.insert(std::ranges::upper_bound(steps, cost, {}, &UpgradeOrderStep::upgradeHammersCost),
                         {state.dto, level, cost});
        }
    }
    return steps;
}

} // namespace dishwave::lobby
