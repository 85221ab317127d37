// The furnishings of the current restaurant: how far each has been upgraded, what its next level costs, and whether
// the lobby is in upgrade mode. It is filled anew each time that the lobby opens.
#pragma once

#include "catalogue/interfaces/Worlds.h"
#include "framework/interfaces/ReactiveProperty.h"
#include "player/interfaces/ProfileRecords.h"

namespace dishwave::lobby {

class WorldUpgradeModel {
public:
    struct UpgradableItemState {
        const catalogue::WorldUpgradableItem* dto = nullptr;
        int currentUpgradeLevel = 0;
        // There is a next level, and the hammers covered it when they were last counted.
        bool canBeUpgraded = false;
        // Empty at the last level.
        std::optional<int> upgradeHammersCost;

        bool operator==(const UpgradableItemState&) const = default;
    };

    // One level that is still to be bought.
    struct UpgradeOrderStep {
        const catalogue::WorldUpgradableItem* dto = nullptr;
        // The level that it starts from.
        int upgradeLevel = 0;
        int upgradeHammersCost = 0;
    };

    // In the world's order.
    ReactiveProperty<std::vector<UpgradableItemState>> UpgradableItems;
    // The bought levels, as the profile stores them.
    ReactiveProperty<std::vector<player::WorldItemUpgradeInfo>> ItemsProgress;
    ReactiveProperty<bool> IsUpgradingStateActive;
    ReactiveProperty<bool> IsAutoUpgrading;

    // The state of a furnishing at a level, for a player with so many hammers. A level out of range, as after a
    // change of content, counts as the nearest that exists.
    [[nodiscard]] static UpgradableItemState Evaluate(const catalogue::WorldUpgradableItem& item, int level,
                                                      int hammers);

    void Reset();

    [[nodiscard]] int GetUpgradeLevel(const std::string& itemId) const;
    // What ItemsProgress will be once the furnishing has reached that level.
    [[nodiscard]] std::vector<player::WorldItemUpgradeInfo> ProgressWith(const std::string& itemId, int level) const;
    // Brings every state up to date with ItemsProgress and the player's hammers.
    void UpdateUpgradableStates(int hammers);

    // Throws when the world has no such furnishing.
    [[nodiscard]] UpgradableItemState GetState(const std::string& itemId) const;
    [[nodiscard]] bool CanUpgradeAny() const;
    // Also true of a world without furnishings.
    [[nodiscard]] bool IsMaxLevelsUpgrade() const;
    // The hammers that it takes to complete the world.
    [[nodiscard]] int GetRemainingCost() const;
    // Cheapest first; at one price, in the world's order.
    [[nodiscard]] std::vector<UpgradeOrderStep> GetUpgradesOrderedList(bool includeNotReadyToUpgradableItems) const;
};

} // namespace dishwave::lobby
