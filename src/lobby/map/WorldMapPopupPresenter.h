// Shows where the player is among the worlds, and presents a move to a new one, once.
#pragma once

#include "lobby/LobbyPopupPresenter.h"
#include "lobby/map/WorldMapPopupView.h"
#include "lobby/world/WorldModel.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::lobby {

class WorldMapPopupPresenter final : public LobbyPopupPresenter<WorldMapPopupView> {
public:
    WorldMapPopupPresenter(player::IUserProfile& userProfile,
                           const catalogue::WorldsSequenceCollection& worldsSequenceCollection,
                           const catalogue::WorldCollection& worldCollection,
                           const WorldUpgradeModel& worldUpgradeModel)
        : userProfile(userProfile), worldsSequenceCollection(worldsSequenceCollection),
          worldCollection(worldCollection), worldUpgradeModel(worldUpgradeModel) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Lobby/LevelsWordMapPopup/WorldMapPopup"; }
    // The islands take long to make, so they are made while the map is still out of sight.
    [[nodiscard]] bool PreparesView() const override { return true; }
    void PrepareView() override;
    void AfterSpawn() override;
    Task<> OnClose() override;

    [[nodiscard]] WorldMapViewEntity CreateViewEntity(const player::WorldProgression& progression) const;

    player::IUserProfile& userProfile;
    const catalogue::WorldsSequenceCollection& worldsSequenceCollection;
    const catalogue::WorldCollection& worldCollection;
    const WorldUpgradeModel& worldUpgradeModel;
};

} // namespace dishwave::lobby
