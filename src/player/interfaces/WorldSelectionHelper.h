// Finds the world that the player should be in, also when the profile names none that exists.
#pragma once

#include "catalogue/interfaces/Worlds.h"
#include "platform/tasks/Task.h"

namespace dishwave::player {

class IInventory;
class IUserProfile;

class WorldSelectionHelper : public FlowOwner {
public:
    WorldSelectionHelper(IUserProfile& userProfile, IInventory& inventory,
                         const catalogue::WorldsSequenceCollection& sequences,
                         const catalogue::WorldCollection& worlds);

    [[nodiscard]] static std::string GetActualWorldSequence();

    // The profile's world, or else the first one not yet completed, or else the last. The caller stores it.
    Task<std::string> GetActualWorld();

private:
    IUserProfile& userProfile;
    IInventory& inventory;
    const catalogue::WorldsSequenceCollection& sequences;
    const catalogue::WorldCollection& worlds;
};

} // namespace dishwave::player
