/*
 * Looks up furnishing upgrades and levels by number, and checks the worlds' content for mistakes.
 * The lookups share one bounds-checked helper, so a number out of range gives null, an empty
 * optional or the default scale. CheckForErrors gathers its findings as text and does not stop at
 * the first.
 */
#include "catalogue/interfaces/Worlds.h"

#include "catalogue/interfaces/KnownItems.h"

#include <algorithm>
#include <map>

namespace dishwave::catalogue {
namespace {

// The pointer leads into the list itself and holds only while the list is unchanged. Callers may
// pass -1.
template <class T>
const T* ElementAt(const std::vector<T>& list, int index) {
    return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
}

// "3,7", or empty when every level has an order of its own.
std::string RepeatedOrders(const World& world) {
    std::map<int, int> uses;
    std::string repeated;
    for (const Level& level : world.levelConfigsDto) {
        // An order is added at its second use only: 3, 7, 3, 7, 3 gives "3,7".
        if (++uses[level.order] == 2) {
            repeated += (repeated.empty() ? "" : ",") + std::to_string(level.order);
        }
    }
    return repeated;
}

} // namespace

std::optional<TemplatePath> WorldUpgradableItem::GetPrefabForLevel(int level) const {
    if (level == 0) {
        return defaultPrefab;
    }
    // Level 1 is stored at index 0.
    const UpgradeLevel* upgrade = ElementAt(upgradeLevels, level - 1);
    return upgrade != nullptr ? std::optional(upgrade->prefab) : std::nullopt;
}

std::optional<int> WorldUpgradableItem::GetUpgradeHammersCost(int upgradeFromLevel) const {
    // No shift here, since the cost sits with the level being reached: going from 0 to 1 reads
    // index 0.
    const UpgradeLevel* upgrade = ElementAt(upgradeLevels, upgradeFromLevel);
    return upgrade != nullptr ? std::optional(upgrade->hammersCost) : std::nullopt;
}

float WorldUpgradableItem::GetIconScale(int level) const {
    // With three upgrades, level 5 takes the third one's scale; level 0 gives index -1 and so the
    // default.
    const UpgradeLevel* upgrade = ElementAt(upgradeLevels, std::min(level, MaxUpgradeLevel()) - 1);
    return upgrade != nullptr ? upgrade->iconScale : defaultIconScale;
}

const Level* World::GetLevel(int levelNumber) const {
    return ElementAt(levelConfigsDto, levelNumber - 1);
}

std::vector<std::string> WorldCollection::CheckForErrors(const ICollectionsTestSource* source) const {
    std::vector<std::string> errors;
    for (const World& world : AllItems()) {
        if (!world.id.starts_with(WorldIdPrefix)) {
            errors.push_back("World name must start from prefix 'world/'. Please fix world " + world.id);
        }
        for (const Level& level : world.levelConfigsDto) {
            if (level.visitorId.empty()) {
                errors.push_back("No visitor setted in level " + level.id + " at world " + world.id);
            }
            if (level.limits.empty()) {
                errors.push_back("No limits setted in level " + level.id + " at world " + world.id);
            }
        }
        if (const std::string repeated = RepeatedOrders(world); !repeated.empty()) {
            errors.push_back("World " + world.id + " has repeated level orders: " + repeated);
        }
        // The order of the ids may differ, but a repeated id must occur equally often on both
        // sides.
        if (source != nullptr && !std::ranges::is_permutation(source->GetItemSlotIds(world), world.upgradableItems)) {
            errors.push_back("Upgradable items setted in world's " + world.id +
                             " data and view not equal. Check items.");
        }
    }
    return errors;
}

} // namespace dishwave::catalogue
