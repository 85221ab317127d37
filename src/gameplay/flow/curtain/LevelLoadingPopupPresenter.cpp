#include "gameplay/flow/curtain/LevelLoadingPopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "player/interfaces/ClaimCachedRewards.h"
#include "player/interfaces/GameTransition.h"
#include "player/interfaces/Missions.h"

#include <algorithm>

namespace dishwave::gameplay {

using namespace navigation;
using catalogue::SeveralItem;
using player::GameTransition;

namespace {

// A won mission's reward flies from its visitor's board, and not with the level's.
std::vector<SeveralItem> WithoutMissionReward(std::vector<SeveralItem> rewards,
                                              const player::WorldProgression& progression) {
    const player::MissionProgressInfo mission = player::FindMission(progression, progression.lastLevelId);
    const auto shared = std::ranges::find(rewards, mission.reward.itemId, &SeveralItem::itemId);
    if (mission.isRewardWon && mission.reward.amount > 0 && shared != rewards.end()) {
        shared->amount -= mission.reward.amount;
        if (shared->amount <= 0) {
            rewards.erase(shared);
        }
    }
    return rewards;
}

} // namespace

Task<> LevelLoadingPopupPresenter::AfterInit() {
    co_await PopupPresenter::AfterInit();
    co_await popupView->WaitUntilShut();

    const auto transition = GetRouteParameter(NavigationParams::SwitchToCache, GameTransition::None);
    if (transition == GameTransition::ToGame) {
        TaskHelpers::Run(EnterLevel());
    } else if (transition == GameTransition::ToLobby) {
        TaskHelpers::Run(ReturnToLobby());
    }
}

Task<> LevelLoadingPopupPresenter::EnterLevel() {
    audioManager->PlayMusic(audio::AudioNames::LevelMusic);
    // A level that cannot be set up is closed instead.
    co_await WaitUntil([this, level = gameState.LevelLifetime()] {
        return gameState.state.Value() > GameState::Loading || level.IsCancelled();
    });
    co_await Lift();
}

Task<> LevelLoadingPopupPresenter::ReturnToLobby() {
    audioManager->PlayMusic(audio::AudioNames::LobbyMusic);
    const std::vector<SeveralItem> credited = player::ClaimCachedRewards(userProfile, inventory);
    const std::vector<SeveralItem> shown = WithoutMissionReward(credited, userProfile.GetWorldProgression());
    co_await inventory.SyncCachedInventory("LobbyLoading");

    const RouteParameters parameters{{NavigationParams::CachedRewards, shown},
                                     {NavigationParams::Lose, GetRouteParameter<bool>(NavigationParams::Lose)}};
    const Task<> lobbyOpening = navigation->Navigate(NavigationRoutes::LobbyScene, {.parameters = parameters});
    // In a new world the lobby begins with the map, which the player must see from its start.
    co_await WaitUntil(
        [&] { return lobbyOpening.IsDone() || navigation->GetCurrentWindow() == NavigationRoutes::MapWordsPopup; });
    co_await Lift();
}

Task<> LevelLoadingPopupPresenter::Lift() {
    co_await popupView->PlayCloseAnimation();
    Close();
}

} // namespace dishwave::gameplay
