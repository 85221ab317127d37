/*
 * Keeps the profile's world while the catalogue knows its id, and otherwise walks the default
 * sequence, asking the inventory about one world at a time.
 */
#include "player/interfaces/WorldSelectionHelper.h"

#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::player {

WorldSelectionHelper::WorldSelectionHelper(IUserProfile& userProfile, IInventory& inventory,
                                           const catalogue::WorldsSequenceCollection& sequences,
                                           const catalogue::WorldCollection& worlds)
    : userProfile(userProfile), inventory(inventory), sequences(sequences), worlds(worlds) {}

std::string WorldSelectionHelper::GetActualWorldSequence() {
    return catalogue::DefaultWorldsSequenceId;
}

Task<std::string> WorldSelectionHelper::GetActualWorld() {
    std::string world = userProfile.GetWorldProgression().currentWorld;
    if (worlds.GetItemById(world) != nullptr) {
        co_return world;
    }
    // A completed world is in the inventory as an item of the same id.
    for (const std::string& candidate : sequences.Require(GetActualWorldSequence()).worldsId) {
        // Assigned before the check, so that the last world stays chosen when all are completed.
        // With counts 1, 0, 0 the walk stops at the second world. An empty sequence leaves the
        // profile's unknown id.
        world = candidate;
        if (co_await inventory.GetCount(candidate) == 0) {
            break;
        }
    }
    co_return world;
}

} // namespace dishwave::player
