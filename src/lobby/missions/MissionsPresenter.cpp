/*
 * Connects the mission rules to the profile, the boards and the inventory. Missions are read from
 * the profile as a copy, changed there and written back, so a change counts only once it is
 * stored. GenerateMissions fills the list, SetHintMission puts a mission on its board, and both a
 * stopped timer and a lost level lead to OnUpdateMission, which may replace it. InjectTo has to
 * come before anything is shown, because Show asks the lobby view where the reward flies.
 */
#include "lobby/missions/MissionsPresenter.h"

#include "lobby/missions/LobbyClientRewardHelper.h"
#include "platform/log/Log.h"
#include "player/interfaces/AnalyticsSender.h"

#include <algorithm>

namespace dishwave::lobby {

using catalogue::Level;
using catalogue::MissionType;
using player::MissionProgressInfo;
using player::WorldProgression;
namespace Rules = LobbyClientRewardHelper;

MissionsPresenter::MissionsPresenter(WorldModel& worldModel, player::IUserProfile& userProfile,
                                     player::IInventory& inventory, player::IUnbiasedTime& unbiasedTime,
                                     player::IAnalytics& analytics, navigation::INavigation& navigation,
                                     audio::IAudioManager& audioManager,
                                     const catalogue::ItemsCollection& itemsCollection, Random& random)
    : worldModel(worldModel), userProfile(userProfile), inventory(inventory), unbiasedTime(unbiasedTime),
      analytics(analytics), navigation(navigation), audioManager(audioManager), itemsCollection(itemsCollection),
      random(random) {}

void MissionsPresenter::GenerateMissions(WorldProgression worldProgress, bool isLostRecently) {
    const auto generated = Rules::GenerateMissions(
        worldProgress, isLostRecently, worldModel.WorldConfig.Value()->levelConfigsDto, unbiasedTime.Now(), random);
    // Cleared only now, because the rules read the saved missions from this very list.
    worldProgress.missionsProgress.clear();
    for (const auto& [mission, isNew] : generated) {
        worldProgress.missionsProgress.push_back(mission);
        // A mission that ran out is flagged as new even when chance gave nothing in its place, so
        // the type has to be checked as well.
        if (isNew && mission.missionType != MissionType::WithoutReward) {
            player::AnalyticsSender::SendMissionGeneratedAnalyticsEvent(analytics, mission);
        }
    }
    // The profile comes first, so that whoever reacts to MissionProgress finds the same missions
    // stored there.
    userProfile.SetWorldProgression(worldProgress);
    worldModel.MissionProgress.Set(worldProgress.missionsProgress);
}

void MissionsPresenter::InjectTo(const ViewRef<LobbyView>& view) {
    lobbyView = view;
    Listen(lobbyView->OnDestroyLobby, [this] { EndFlows(); });
}

void MissionsPresenter::SetHintMission(const Level& level, const ViewRef<HintTableView>& board, bool isAtCounter) {
    const MissionProgressInfo mission = GetMission(level.id);
    // A visitor who has been served shows only what has really been won.
    const bool isShown = IsCompleted(level.id) ? mission.isRewardWon
                                               : isAtCounter || mission.missionType != MissionType::CurrentTryLimit;
    // A mission for the current try is thus shown only to the visitor at the counter, while the
    // other types show at any place until the level is completed.
    if (!isShown) {
        board->Hide();
        return;
    }
    // Subscribed before Show starts the countdown, so that even an immediate stop is heard. The
    // handler holds the level by reference, so the level's configuration must outlive the
    // subscription.
    timerStops[level.id] = board->OnStopTimer.Subscribe([this, &level, board] { OnUpdateMission(level, board); });
    Show(mission, board);
}

// The lost mission is first seen to break, and only then replaced. A mission that still stands is
// left alone, and one without a reward goes straight to the chance of a new one. The board is
// taken by value because the coroutine outlives the call while the animation plays.
Task<> MissionsPresenter::ReviseCurrentMission(ViewRef<HintTableView> board) {
    const Level* level = worldModel.GetCurrentLevel();
    if (level == nullptr || level->levelMissionsConfig.missions.empty()) {
        co_return;
    }
    const MissionProgressInfo mission = GetMission(level->id);
    if (player::IsTryLimit(mission.missionType) || player::HasRunOut(mission, unbiasedTime.Now())) {
        co_await board->LoseAnimation();
    } else if (mission.missionType != MissionType::WithoutReward) {
        co_return;
    }
    OnUpdateMission(*level, board);
}

// A won mission is not touched, since its reward is still owed. When a new reward is due but the
// draw fails, the mission stays as it was.
void MissionsPresenter::OnUpdateMission(const Level& level, const ViewRef<HintTableView>& board) {
    WorldProgression progression = userProfile.GetWorldProgression();
    const auto mission = std::ranges::find(progression.missionsProgress, level.id, &MissionProgressInfo::levelId);
    if (mission == progression.missionsProgress.end() || mission->isRewardWon) {
        return;
    }
    const UtcTime now = unbiasedTime.Now();
    if (!Rules::IsNewRewardAvailable(*mission, level, now)) {
        // Only the type changes. The generation time and the number of tries remain, so the gaps
        // to the next reward go on counting from where they were.
        mission->missionType = MissionType::WithoutReward;
    } else if (const MissionProgressInfo candidate = Rules::TryCreateExtraMission(level, now, true, random);
               candidate.missionType != MissionType::WithoutReward) {
        *mission = candidate;
    }
    userProfile.SetWorldProgression(progression);

    // A time limit that is still here has run out, and must not seem to start over.
    if (mission->missionType != MissionType::TimeLimit) {
        Show(*mission, board);
    }
}

// A mission without a reward leaves the board as it is and makes no sound.
void MissionsPresenter::Show(const MissionProgressInfo& mission, const ViewRef<HintTableView>& board) {
    if (mission.missionType == MissionType::WithoutReward) {
        return;
    }
    // A clock that was beaten counts no longer.
    const bool isTimeBeaten = mission.isRewardWon && mission.missionType == MissionType::TimeLimit;
    // An unknown item gives null, and the board then appears with an empty sprite. The time left
    // is cut to whole seconds, so 9.9 seconds count down from 9.
    const catalogue::Item* item = itemsCollection.GetItemById(mission.reward.itemId);
    board->SetViewEntity({
        .missionType = isTimeBeaten ? MissionType::WithoutLimit : mission.missionType,
        .rewardSprite = item != nullptr ? item->sprite : Sprite(),
        .reward = mission.reward,
        .timeLeft = std::chrono::duration_cast<std::chrono::seconds>(player::TimeLeft(mission, unbiasedTime.Now())),
        .rewardFlyPosition = lobbyView->RewardDestination(mission.reward.itemId),
    });
    audioManager.PlaySound(audio::AudioNames::ClientHint);
}

// If this level has no reward to fly, there is nothing to wait for, and what other completed
// levels still owe is paid at once.
void MissionsPresenter::PayWhenRewardLands(const std::string& levelId, const ViewRef<HintTableView>& board) {
    if (!GetMission(levelId).isRewardWon) {
        PayWonRewards();
        return;
    }
    // Both events may come. After a successful deal the second finds no mark left and pays
    // nothing.
    Listen(board->OnCompleteFlyReward, [this] { PayWonRewards(); });
    Listen(navigation.OnOpenWindowHandler, [this] { PayWonRewards(); });
}

// The marks are cleared in a local copy that goes along with the deal. If the deal fails the copy
// is dropped, so the profile still shows the rewards as owed. Two won missions are paid in a
// single deal.
void MissionsPresenter::PayWonRewards() {
    WorldProgression progression = userProfile.GetWorldProgression();
    std::vector<catalogue::SeveralItem> rewards;
    for (MissionProgressInfo& mission : progression.missionsProgress) {
        if (mission.isRewardWon && IsCompleted(mission.levelId)) {
            mission.isRewardWon = false;
            rewards.push_back(mission.reward);
        }
    }
    if (!rewards.empty() && !inventory.MakeDeal({.items = rewards, .worldProgression = progression})) {
        Log::Warning("A mission's reward could not be paid, and waits for the next visit to the lobby.");
    }
}

// Returns a copy, since the list searched is local. A level with nothing saved yields a mission
// without a reward, so callers need no check for a missing one.
MissionProgressInfo MissionsPresenter::GetMission(const std::string& levelId) const {
    const auto missions = userProfile.GetWorldProgression().missionsProgress;
    const auto found = std::ranges::find(missions, levelId, &MissionProgressInfo::levelId);
    return found != missions.end() ? *found : MissionProgressInfo{.missionType = MissionType::WithoutReward};
}

// Levels are numbered from 1 by their place in the configuration: the third is completed once the
// progress stands at 4. An unknown id gets the number after the last, so among 5 levels it counts
// as 6.
bool MissionsPresenter::IsCompleted(const std::string& levelId) const {
    const auto& levels = worldModel.WorldConfig.Value()->levelConfigsDto;
    const auto number = std::ranges::find(levels, levelId, &Level::id) - levels.begin() + 1;
    return number < worldModel.LevelProgress.Value().level;
}

} // namespace dishwave::lobby
