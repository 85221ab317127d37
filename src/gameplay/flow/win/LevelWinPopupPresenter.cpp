/*
 * Picks the popup's template, works out which rewards to list and, once open, shows the earned
 * stars, times their sounds, reports the win and gives a haptic signal. The stars are read from
 * the models as the finished level left them, so those must not be reset before the popup opens.
 * Both buttons lead to the same way out of the level, and nothing is paid here.
 */
#include "gameplay/flow/win/LevelWinPopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "gameplay/flow/curtain/LeaveLevel.h"
#include "player/interfaces/Missions.h"

namespace dishwave::gameplay {

using catalogue::SeveralItem;

namespace {

// When the stars land in the template.
constexpr Seconds goalsStarLanding = 250ms;
constexpr Seconds noFailsStarLanding = 330ms;
constexpr Seconds scaleStarLanding = 416ms;

} // namespace

std::string LevelWinPopupPresenter::PopupViewPrefabKey() const {
    return levelConfig.IsHard() ? "Popups/WinPopups/MainWinPopupCongrats-Hard"
                                : "Popups/WinPopups/MainWinPopupCongrats-Normal";
}

LevelWinViewEntity LevelWinPopupPresenter::GetViewEntity() {
    // A copy, so dropping and merging entries below leaves the profile's cached rewards as they
    // were.
    std::vector<SeveralItem> rewards = userProfile.GetCachedRewards().cachedRewards;
    std::erase_if(rewards, [](const SeveralItem& reward) { return reward.amount <= 0; });

    const player::WorldProgression progression = userProfile.GetWorldProgression();
    const player::MissionProgressInfo mission = player::FindMission(progression, progression.lastLevelId);
    if (mission.isRewardWon && !mission.reward.itemId.empty()) {
        // Merged by item id: with 50 of an item from the level and 20 of it from the mission, the
        // popup lists 70 once. An item not in the list yet gets its own entry.
        const auto same = std::ranges::find(rewards, mission.reward.itemId, &SeveralItem::itemId);
        if (same != rewards.end()) {
            same->amount += mission.reward.amount;
        } else {
            rewards.push_back(mission.reward);
        }
    }
    return {ToShown(rewards, items)};
}

void LevelWinPopupPresenter::AfterSpawn() {
    Listen(popupView->OnOkPressed, [this] { CloseLevel(); });
    Listen(popupView->OnClosePressed, [this] { CloseLevel(); });
    ShowStars();
    // Only now do the figures include the winning swipe.
    reports.SendLevelCompleted(std::any_cast<CurrentLevel>(GetAllRouteParameters().at(wonLevelParameter)));
    haptics.Success();
}

// No sound waits for another, so the delays count from the same moment. With only the first and
// third stars earned, the sounds still come at 250 and 416 ms.
void LevelWinPopupPresenter::ShowStars() {
    if (gameState.goalsStarAchieved.Value()) {
        popupView->ShowGoalsStar();
        TaskHelpers::Run(PlayLater(audio::AudioNames::WinPopupStar1, goalsStarLanding));
    }
    if (gameState.noFailsStarAchieved.Value()) {
        popupView->ShowNoFailsStar();
        TaskHelpers::Run(PlayLater(audio::AudioNames::WinPopupStar2, noFailsStarLanding));
    }
    if (speedScale.StarCollected()) {
        popupView->ShowStarScale();
        TaskHelpers::Run(PlayLater(audio::AudioNames::WinPopupStar3, scaleStarLanding));
    }
}

Task<> LevelWinPopupPresenter::PlayLater(std::string sound, Seconds delay) {
    co_await Delay(delay);
    audioManager->PlaySound(sound);
}

// The popup stays under the curtain until the scene changes.
void LevelWinPopupPresenter::CloseLevel() {
    TaskHelpers::Run(LeaveLevel(*navigation, false));
}

} // namespace dishwave::gameplay
