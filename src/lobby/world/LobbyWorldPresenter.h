// Runs the restaurant: puts it on the stage, brings in the visitors of the next three levels, sees off the one whose
// level was won, and has the chef say what is left to do when the levels have run out.
#pragma once

#include "catalogue/interfaces/GameSettings.h"
#include "lobby/LobbyLoader.h"
#include "lobby/missions/MissionsPresenter.h"
#include "lobby/upgrades/WorldUpgradeModel.h"
#include "lobby/world/WorldView.h"
#include "services/interfaces/ICrashlyticsManager.h"

namespace dishwave::lobby {

class LobbyWorldPresenter : public FlowOwner {
public:
    LobbyWorldPresenter(WorldModel& worldModel, WorldUpgradeModel& worldUpgradeModel,
                        std::shared_ptr<MissionsPresenter> missions, LobbyLoader& loader,
                        player::IUserProfile& userProfile, player::IInventory& inventory, player::IAnalytics& analytics,
                        services::ICrashlyticsManager& crashlyticsManager,
                        const catalogue::VisitorCollection& visitorCollection,
                        const catalogue::WorldsSequenceCollection& sequenceCollection,
                        const catalogue::GameSettings& gameSettings);

    void InitModel(const catalogue::World& worldConfig, const player::WorldProgression& worldProgress, bool isLose);
    void InjectTo(const ViewRef<LobbyView>& lobbyView);
    // The restaurant's, and the next level's visitor's: the first of a kind is slow to read, since it brings the parts
    // that the others share.
    [[nodiscard]] std::vector<std::string> TemplatesToReadAhead() const;
    // The restaurant, made over frames under the lobby's root, which InjectTo then takes.
    Task<> MakeWorldAhead(const ViewRef<LobbyView>& lobbyView);

    [[nodiscard]] const ViewRef<WorldView>& GetWorldView() const { return worldView; }

private:
    void ShowEndOfWorld(const ViewRef<LobbyView>& lobbyView);
    // There are no more hammers to be earned here, so the player is given any that are missing.
    Task<> CheckIfEnoughHammersForWorldsFinish();

    void LaunchVisitors();
    void SpawnVisitors(int firstLevel);
    void SpawnVisitor(const catalogue::Level& level, WorldVisitorViewContainer& slot);
    Task<> UpdatedGameLevel(std::string leavingVisitorId);
    void ReassignVisitorCheckoutPlace();
    [[nodiscard]] ViewRef<VisitorView> VisitorAtCounter() const;

    WorldModel& worldModel;
    WorldUpgradeModel& worldUpgradeModel;
    std::shared_ptr<MissionsPresenter> missions;
    LobbyLoader& loader;
    player::IUserProfile& userProfile;
    player::IInventory& inventory;
    player::IAnalytics& analytics;
    services::ICrashlyticsManager& crashlyticsManager;
    const catalogue::VisitorCollection& visitorCollection;
    const catalogue::WorldsSequenceCollection& sequenceCollection;
    const catalogue::GameSettings& gameSettings;

    ViewRef<WorldView> worldView;
    bool isLostRecently = false;
};

} // namespace dishwave::lobby
