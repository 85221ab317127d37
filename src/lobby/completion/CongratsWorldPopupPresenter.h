// Shows a finished world's rewards, and then completes the world for good: it is marked in the inventory, its rewards
// are put aside for the curtain to credit, and the player moves on to the first world that is still unfinished.
#pragma once

#include "catalogue/interfaces/Items.h"
#include "catalogue/interfaces/Worlds.h"
#include "lobby/completion/CongratsWorldPopupView.h"
#include "navigation/interfaces/PopupPresenter.h"
#include "player/interfaces/IAppsFlyerAnalytics.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::lobby {

class CongratsWorldPopupPresenter final : public navigation::PopupPresenter<CongratsWorldPopupView> {
public:
    CongratsWorldPopupPresenter(const catalogue::ItemsCollection& itemsCollection, player::IUserProfile& userProfile,
                                player::IInventory& inventory, player::IAppsFlyerAnalytics& appsFlyerAnalytics,
                                const catalogue::WorldsSequenceCollection& worldsSequenceCollection,
                                const catalogue::WorldCollection& worldCollection)
        : itemsCollection(itemsCollection), userProfile(userProfile), inventory(inventory),
          appsFlyerAnalytics(appsFlyerAnalytics), worldsSequenceCollection(worldsSequenceCollection),
          worldCollection(worldCollection) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override {
        return "Lobby/LevelsWordMapPopup/CongratsWorldPopup";
    }
    void AfterSpawn() override;

    [[nodiscard]] const catalogue::World& CurrentWorld() const;
    Task<> TransitWorld();
    // Empty when the completed world was the only one left.
    Task<std::string> GetUnfinishedWorld(std::string completedId);
    [[nodiscard]] player::Deal CompletionDeal(const catalogue::World& completed, const std::string& nextId,
                                              bool wasCompletedBefore) const;
    void ReportCompletion(const catalogue::World& completed, const std::string& nextId) const;

    const catalogue::ItemsCollection& itemsCollection;
    player::IUserProfile& userProfile;
    player::IInventory& inventory;
    player::IAppsFlyerAnalytics& appsFlyerAnalytics;
    const catalogue::WorldsSequenceCollection& worldsSequenceCollection;
    const catalogue::WorldCollection& worldCollection;
};

} // namespace dishwave::lobby
