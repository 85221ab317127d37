#include "gameplay/flow/curtain/LevelLoadingPopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "player/interfaces/ClaimCachedRewards.h"
#include "player/interfaces/GameTransition.h"

namespace dishwave::gameplay {

using namespace navigation;
using catalogue::SeveralItem;
using player::GameTransition;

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
    // A won mission is none of these: its visitor pays it in the lobby, and its icon flies from the visitor's board.
    const std::vector<SeveralItem> credited = player::ClaimCachedRewards(userProfile, inventory);
    co_await inventory.SyncCachedInventory("LobbyLoading");

    const RouteParameters parameters{{NavigationParams::CachedRewards, credited},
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
