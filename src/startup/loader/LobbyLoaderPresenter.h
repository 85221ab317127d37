// The loading screen. While its bar fills it brings up the profile and the inventory, pays out what was won but not
// yet credited, and checks the game's version. Then it opens the lobby or, on the very first launch, the first level,
// and covers the screen until that is ready.
#pragma once

#include "navigation/interfaces/PopupPresenter.h"
#include "platform/device/Folders.h"
#include "platform/device/Preferences.h"
#include "player/interfaces/IAppsFlyerAnalytics.h"
#include "player/interfaces/IInventory.h"
#include "player/interfaces/IUserProfile.h"
#include "player/interfaces/WorldSelectionHelper.h"
#include "services/interfaces/IInternetConnectionChecker.h"
#include "startup/loader/ClientVersionCheck.h"
#include "startup/loader/LobbyLoaderPopupView.h"
#include "store/interfaces/IStoreProvider.h"

namespace dishwave::startup {

class LobbyLoaderPresenter final : public navigation::PopupPresenter<LobbyLoaderPopupView> {
public:
    LobbyLoaderPresenter(player::IUserProfile& userProfile, player::IInventory& inventory,
                         player::IAppsFlyerAnalytics& appsFlyerAnalytics,
                         player::WorldSelectionHelper& worldSelectionHelper, const catalogue::WorldCollection& worlds,
                         const store::IStoreProvider& storeProvider, const ClientVersionCheck& versionCheck,
                         services::IInternetConnectionChecker& connectionChecker, Preferences& preferences,
                         const Folders& folders, const Clock& clock);

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Splash/LobbyLoaderPopup"; }
    void AfterSpawn() override;
    Task<> BeforeClose() override;
    Task<> OnClose() override;

    Task<> InitializeServices();
    void OnAuthFailed(BackendErrorCode errorCode);
    Task<> ExplainStall(EndsWith whileWaiting);
    void ShowConnectionPopup();
    Task<> TellOfLoss();

    Task<> ProgressBarLoader();
    Task<> LoadProgress(float fillValue, EndsWith whileOpen);

    [[nodiscard]] bool IsFTUE() const;
    Task<> LoadProperScene(bool startsInLevel);
    Task<> NavigateToLobby();
    Task<> NavigateToLevel();

    player::IUserProfile& userProfile;
    player::IInventory& inventory;
    player::IAppsFlyerAnalytics& appsFlyerAnalytics;
    player::WorldSelectionHelper& worldSelectionHelper;
    const catalogue::WorldCollection& worlds;
    const store::IStoreProvider& storeProvider;
    const ClientVersionCheck& versionCheck;
    services::IInternetConnectionChecker& connectionChecker;
    Preferences& preferences;
    const Folders& folders;
    const Clock& clock;

    float loadingProgressValue = 0;
    // Bar lengths a second.
    float loaderSpeedCoeficient = 0;
    std::vector<catalogue::SeveralItem> cachedRewards;
    std::optional<Task<>> connectionPopup;
};

} // namespace dishwave::startup
