// Keeps the visitors' missions: stores them in the profile, shows them on the boards, renews those that are lost and
// pays for those that are won.
//
// A reward is owed for as long as its mission is marked as won, and the mark goes in the deal that pays it. So it is
// paid exactly once: when its icon lands, when the player turns to something else, or at the next opening.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "catalogue/interfaces/Items.h"
#include "lobby/LobbyView.h"
#include "lobby/missions/HintTableView.h"
#include "lobby/world/WorldModel.h"
#include "navigation/interfaces/INavigation.h"
#include "platform/tasks/Random.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUnbiasedTime.h"
#include "player/interfaces/IUserProfile.h"

namespace dishwave::lobby {

class MissionsPresenter : public FlowOwner {
public:
    MissionsPresenter(WorldModel& worldModel, player::IUserProfile& userProfile, player::IInventory& inventory,
                      player::IUnbiasedTime& unbiasedTime, player::IAnalytics& analytics,
                      navigation::INavigation& navigation, audio::IAudioManager& audioManager,
                      const catalogue::ItemsCollection& itemsCollection, Random& random);

    void GenerateMissions(player::WorldProgression worldProgress, bool isLostRecently);
    void InjectTo(const ViewRef<LobbyView>& view);

    // For a visitor who has come to its place.
    void SetHintMission(const catalogue::Level& level, const ViewRef<HintTableView>& board, bool isAtCounter);
    // For the visitor at the counter, after a lost level.
    Task<> ReviseCurrentMission(ViewRef<HintTableView> board);

    // For the visitor who is about to leave.
    void PayWhenRewardLands(const std::string& levelId, const ViewRef<HintTableView>& board);
    void PayWonRewards();

private:
    void OnUpdateMission(const catalogue::Level& level, const ViewRef<HintTableView>& board);
    void Show(const player::MissionProgressInfo& mission, const ViewRef<HintTableView>& board);

    [[nodiscard]] player::MissionProgressInfo GetMission(const std::string& levelId) const;
    [[nodiscard]] bool IsCompleted(const std::string& levelId) const;

    WorldModel& worldModel;
    player::IUserProfile& userProfile;
    player::IInventory& inventory;
    player::IUnbiasedTime& unbiasedTime;
    player::IAnalytics& analytics;
    navigation::INavigation& navigation;
    audio::IAudioManager& audioManager;
    const catalogue::ItemsCollection& itemsCollection;
    Random& random;

    ViewRef<LobbyView> lobbyView;
    // By level id, so that a visitor's second arrival replaces the first.
    std::map<std::string, Subscription> timerStops;
};

} // namespace dishwave::lobby
