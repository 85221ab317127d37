// The developer panel's heavy actions, which rewrite where the player stands. Each is refused, with a line in the
// log, while the player's data is still loading.
#pragma once

#include "catalogue/interfaces/Items.h"
#include "catalogue/interfaces/Worlds.h"
#include "navigation/interfaces/INavigation.h"
#include "platform/device/Preferences.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/ILocalData.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::debug {

class ProfileTools : public FlowOwner {
public:
    ProfileTools(navigation::INavigation& navigation, player::IUserProfile& userProfile, player::ILocalData& localData,
                 player::IInventory& inventory, Preferences& preferences,
                 const catalogue::WorldsSequenceCollection& worldsSequence,
                 const catalogue::WorldCollection& worldsCollection, const catalogue::ItemsCollection& itemsCollection);

    [[nodiscard]] const std::string& FirstWorld() const;

    // Moves the player to that level, without hammers. The screen shows it when it is next built.
    Task<> TransitWorld(std::string worldId, std::string levelId);
    void ResetCurrentWorldItemsUpgrade();
    // A new player's profile and preferences. What the backend's inventory holds stays.
    Task<> ResetUserProfile();

private:
    [[nodiscard]] bool IsReady() const;
    // The changes that leave the worlds before this one completed, and no others.
    Task<std::vector<catalogue::SeveralItem>> RewriteWorldsCompletedStatus(std::string transitWorldId);
    Task<> ClearInventory();

    navigation::INavigation& navigation;
    player::IUserProfile& userProfile;
    player::ILocalData& localData;
    player::IInventory& inventory;
    Preferences& preferences;
    const catalogue::WorldsSequenceCollection& worldsSequence;
    const catalogue::WorldCollection& worldsCollection;
    const catalogue::ItemsCollection& itemsCollection;
};

} // namespace dishwave::debug
