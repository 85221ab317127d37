/*
 * Rewrites the player's progress for testing: jumps to a level, resets upgrades or wipes the
 * profile. Each public action that changes data first checks that the profile and inventory have
 * loaded. The jump gathers its item changes and new progression and submits them as one deal,
 * while the full reset overwrites the profile piece by piece and then empties the inventory.
 */
#include "debug/ProfileTools.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <charconv>

namespace dishwave::debug {
namespace {

using namespace catalogue;
using namespace player;

constexpr int fullLives = 5;

// 0 unless the whole text is a number.
int ToLevelNumber(const std::string& levelId) {
    int number = 0;
    const char* end = levelId.data() + levelId.size();
    // "12" gives 12. "12a" stops at the letter and gives 0, and a number too big for an int leaves
    // the 0 untouched. No level has number 0, so the jump is then refused.
    return std::from_chars(levelId.data(), end, number).ptr == end ? number : 0;
}

} // namespace

ProfileTools::ProfileTools(navigation::INavigation& navigation, IUserProfile& userProfile, ILocalData& localData,
                           IInventory& inventory, Preferences& preferences,
                           const WorldsSequenceCollection& worldsSequence, const WorldCollection& worldsCollection,
                           const ItemsCollection& itemsCollection)
    : navigation(navigation), userProfile(userProfile), localData(localData), inventory(inventory),
      preferences(preferences), worldsSequence(worldsSequence), worldsCollection(worldsCollection),
      itemsCollection(itemsCollection) {}

// Throws when the sequence lists no worlds, because of at(0).
const std::string& ProfileTools::FirstWorld() const {
    return worldsSequence.Require(WorldProgression::currentWorldSequenceId).worldsId.at(0);
}

bool ProfileTools::IsReady() const {
    const bool isReady = userProfile.Inited() && inventory.IsInitialized();
    if (!isReady) {
        Log::Error("The player's data has not been loaded yet.");
    }
    return isReady;
}

Task<> ProfileTools::TransitWorld(std::string worldId, std::string levelId) {
    if (!IsReady()) {
        co_return;
    }
    // World and level are checked before anything is changed, so a bad id leaves the player where
    // they were.
    const World* world = worldsCollection.GetItemById(worldId);
    const int levelNumber = ToLevelNumber(levelId);
    const Level* level = world != nullptr ? world->GetLevel(levelNumber) : nullptr;
    if (level == nullptr) {
        Log::Error("There is no level \"{}\" in \"{}\" to jump to.", levelId, worldId);
        co_return;
    }

    std::vector<SeveralItem> changes = co_await RewriteWorldsCompletedStatus(worldId);
    // Taking away the whole count brings the hammers to zero: 40 held gives -40.
    changes.push_back({KnownItems::Hammer, -co_await inventory.GetCount(KnownItems::Hammer)});

    // Read after the awaits above, since the progression could change while they are pending.
    const WorldProgression before = userProfile.GetWorldProgression();
    WorldProgression after{.currentWorld = worldId, .levelProgress = {.level = levelNumber}};
    // A jump within the same world keeps its upgrades; another world starts with one default entry
    // for each furnishing.
    if (before.currentWorld == worldId) {
        after.upgradeProgress = before.upgradeProgress;
    } else {
        after.upgradeProgress.resize(world->upgradableItems.size());
    }
    // The deal carries the level's order, counted over all worlds, while the progression holds its
    // number within the world. The inventory is synced only if the deal is accepted.
    if (inventory.MakeDeal({.items = changes, .genericData = GenericData{level->order}, .worldProgression = after})) {
        co_await inventory.SyncCachedInventory({});
    } else {
        Log::Error("The jump to level {} of {} could not be saved.", levelId, worldId);
    }
}

// For worlds A, B, C and a jump to B: A gets +1 if it is not held, and B and C lose whatever count
// they have. A world outside the sequence yields no changes.
Task<std::vector<SeveralItem>> ProfileTools::RewriteWorldsCompletedStatus(std::string transitWorldId) {
    const std::vector<std::string>& worlds = worldsSequence.AllItems().at(0).worldsId;
    const auto target = std::ranges::find(worlds, transitWorldId);
    std::vector<SeveralItem> changes;
    for (auto world = worlds.begin(); target != worlds.end() && world != worlds.end(); ++world) {
        const int count = co_await inventory.GetCount(*world);
        if (world >= target) {
            changes.push_back({*world, -count});
        } else if (count <= 0) {
            changes.push_back({*world, 1});
        }
    }
    co_return changes;
}

void ProfileTools::ResetCurrentWorldItemsUpgrade() {
    if (!IsReady()) {
        return;
    }
    // Works on a copy, so nothing changes until it is set back below.
    WorldProgression progression = userProfile.GetWorldProgression();
    for (WorldItemUpgradeInfo& item : progression.upgradeProgress) {
        item.level = 0;
    }
    userProfile.SetWorldProgression(progression);
    TaskHelpers::Run(navigation.Navigate(navigation::NavigationRoutes::LobbyScene));
}

Task<> ProfileTools::ResetUserProfile() {
    if (!IsReady()) {
        co_return;
    }
    userProfile.SetGenericData({});
    userProfile.SetCachedRewards({});
    userProfile.SetSettingsData({});
    userProfile.SetNotificationData({});
    userProfile.SetWorldProgression({.currentWorld = FirstWorld()});
    co_await ClearInventory();
    // Comes after the profile and inventory calls, so that whatever they leave in the preferences
    // goes too.
    preferences.DeleteAll();
    co_await navigation.Navigate(navigation::NavigationRoutes::EmptyScene);
    Log::Error("Please restart the game");
}

Task<> ProfileTools::ClearInventory() {
    std::vector<SeveralItem> changes;
    for (const Item& item : itemsCollection.AllItems()) {
        if (const int count = co_await inventory.GetCount(item.id); count != 0) {
            // The change is the wanted count less the present one: 3 lives give 5 - 3 = +2, and
            // 500 of another item give -500.
            changes.push_back({item.id, (item.id == KnownItems::Life ? fullLives : 0) - count});
        }
    }
    co_await inventory.MakeInventoryTransaction(changes);
    // Screens and analytics have seen the emptied counts; the backend never will.
    localData.SaveCachedInventoryItems({});
}

} // namespace dishwave::debug
