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

    // The visitors that InjectTo will bring in, made one a frame and hidden, under the lobby's root, while the
    // restaurant is made behind the curtain: made at once, they took 2.5 to 15 ms of the frame in which it shows. A
    // frame later they are shown there, still covered, so that their pictures are painted before they join the queue.
    // InjectTo takes those that it wants and makes the rest at once; a lobby left meanwhile takes them with it.
    Task<> MakeVisitorsAhead(ViewRef<LobbyView> lobbyView);

    [[nodiscard]] const ViewRef<WorldView>& GetWorldView() const { return worldView; }

private:
    void ShowEndOfWorld(const ViewRef<LobbyView>& lobbyView);
    // There are no more hammers to be earned here, so the player is given any that are missing.
    Task<> CheckIfEnoughHammersForWorldsFinish();

    void LaunchVisitors();
    // Whether a level has been won since the visitors last changed places.
    [[nodiscard]] bool IsLevelChanged(const player::WorldProgression& progression) const;
    // The level whose visitor stands at the counter when the lobby opens.
    [[nodiscard]] int FirstVisitorLevel() const;
    [[nodiscard]] ViewRef<VisitorView> TakeVisitorMadeAhead(const std::string& path);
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
    struct VisitorMadeAhead {
        std::string path;
        ViewRef<VisitorView> visitor;
    };
    std::vector<VisitorMadeAhead> visitorsAhead;
    // Tells a making ahead that a later visit, or InjectTo, has come: it stops, and leaves what it made to them.
    int visitorsAheadRound = 0;
};

} // namespace dishwave::lobby
