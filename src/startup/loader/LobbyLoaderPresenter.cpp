/*
 * Runs three tasks side by side once the popup has spawned: one initialises the services, one
 * moves the bar, and one explains a start that does not get on. ProgressBarLoader leads: it waits
 * for the services by polling, settles where to go, checks the version, fills the bar and opens
 * the scene. The tasks meet in a few shared fields, above all the bar's value and its speed, which
 * ProgressBarLoader changes while LoadProgress is running.
 */
#include "startup/loader/LobbyLoaderPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/device/LossNote.h"
#include "platform/log/Log.h"
#include "player/interfaces/AnalyticsSender.h"
#include "player/interfaces/ClaimCachedRewards.h"
#include "services/interfaces/ICrashlyticsManager.h"

namespace dishwave::startup {

using namespace navigation;
using namespace player;

namespace {

// The bar creeps towards its end for as long as the services take, and then dashes.
constexpr float waitingSpeed = 0.05F;
// The bar stops short of the end here, so that it does not look finished while the services are
// still at work.
constexpr float waitingFill = 0.98F;
constexpr float finishingSpeed = 1;
constexpr float fullFill = 1;

constexpr auto crashReportingDelay = 500ms;
// After this the game starts without the store, which fills in when it can.
constexpr auto storePatience = 4s;
// How often a start that does not get on is looked into, and when it counts as broken although the device is online.
constexpr auto stallCheckInterval = 10s;
constexpr auto backendPatience = 30s;
constexpr auto closingDelay = 1s;

constexpr auto lossMessage = "Your saved game was damaged. We rescued what we could, but some progress may be missing.";

} // namespace

LobbyLoaderPresenter::LobbyLoaderPresenter(IUserProfile& userProfile, IInventory& inventory,
                                           IAppsFlyerAnalytics& appsFlyerAnalytics,
                                           WorldSelectionHelper& worldSelectionHelper,
                                           const catalogue::WorldCollection& worlds,
                                           const store::IStoreProvider& storeProvider,
                                           const ClientVersionCheck& versionCheck,
                                           services::IInternetConnectionChecker& connectionChecker,
                                           Preferences& preferences, const Folders& folders, const Clock& clock)
    : userProfile(userProfile), inventory(inventory), appsFlyerAnalytics(appsFlyerAnalytics),
      worldSelectionHelper(worldSelectionHelper), worlds(worlds), storeProvider(storeProvider),
      versionCheck(versionCheck), connectionChecker(connectionChecker), preferences(preferences), folders(folders),
      clock(clock) {}

void LobbyLoaderPresenter::AfterSpawn() {
    // Set up before the services start, so that a login that fails early is heard.
    Listen(userProfile.OnAuthFailed(), [this](BackendErrorCode errorCode) { OnAuthFailed(errorCode); });
    TaskHelpers::Run(ProgressBarLoader());
    TaskHelpers::Run(InitializeServices());
}

Task<> LobbyLoaderPresenter::BeforeClose() {
    // Holds the loading screen over the new scene for another second before the usual closing
    // begins.
    co_await Delay(closingDelay);
    co_await PopupPresenter::BeforeClose();
}

Task<> LobbyLoaderPresenter::OnClose() {
    appsFlyerAnalytics.SendEvent(AFCustomEventNames::LOADING_COMPLETED);
    return PopupPresenter::OnClose();
}

Task<> LobbyLoaderPresenter::InitializeServices() {
    co_await userProfile.Initialize();
    co_await inventory.Init(false);
    // Crash reporting comes last and after a pause. The bar does not wait for it, since
    // ProgressBarLoader asks only about the profile and the inventory.
    co_await Delay(crashReportingDelay);
    crashlyticsManager->Initialize();
}

void LobbyLoaderPresenter::OnAuthFailed(BackendErrorCode errorCode) {
    Log::Warning("Detected login issues with error code {}", ToString(errorCode));
    // Other errors are only logged here; if the start then stands still, ExplainStall speaks up in
    // time.
    if (errorCode == BackendErrorCode::ServiceUnavailable || errorCode == BackendErrorCode::ConnectionError) {
        ShowConnectionPopup();
    }
}

// What follows the login retries in silence, and so does a login that is turned down. A bar that merely stands still
// would tell the player nothing.
Task<> LobbyLoaderPresenter::ExplainStall(EndsWith /*whileWaiting*/) {
    // With a check every 10 seconds, an online player sees the error popup at the first check that
    // falls 30 seconds or more after the start. An offline player gets the connection popup from
    // the first check on.
    Seconds errorDue = clock.GameTime() + backendPatience;
    while (true) {
        co_await Delay(stallCheckInterval);
        const bool isOnline = co_await connectionChecker.CheckInternetConnection();
        // Another window in front counts as an explanation, so no second popup is laid over it.
        const bool isExplained = navigation->GetCurrentWindow() != route;
        if (!isExplained && !isOnline) {
            ShowConnectionPopup();
        } else if (!isExplained && clock.GameTime() >= errorDue) {
            co_await navigation->NavigateAndWaitForClose(NavigationRoutes::ErrorPopup, {.popupLayer = PopupLayer::Top});
            // Counted afresh from the moment the popup is closed, so that the player gets the full
            // wait again before the next one.
            errorDue = clock.GameTime() + backendPatience;
        }
    }
}

// The services keep trying by themselves, so the popup's answer does not matter, and the first scene sweeps it away.
void LobbyLoaderPresenter::ShowConnectionPopup() {
    // Failed logins and the stall check both lead here. The kept task shows whether the last popup
    // is still open, and a new one opens only after that has closed.
    if (!connectionPopup || connectionPopup->IsDone()) {
        connectionPopup = navigation->NavigateAndWaitForClose(NavigationRoutes::ConnectionErrorPopup,
                                                              {.popupLayer = PopupLayer::Top});
    }
}

Task<> LobbyLoaderPresenter::TellOfLoss() {
    const NavigateRequest request{.parameters = {{NavigationParams::Message, std::string(lossMessage)}},
                                  .popupLayer = PopupLayer::Top};
    co_await navigation->NavigateAndWaitForClose(NavigationRoutes::ErrorPopup, request);
    // Removed only once the popup has been closed, so a game that ends before then shows the
    // message again at the next start.
    LossNote::Remove(folders.data);
}

Task<> LobbyLoaderPresenter::ProgressBarLoader() {
    // Set before the bar starts, because the speed is 0 until then and the bar would not move.
    loaderSpeedCoeficient = waitingSpeed;
    TaskHelpers::Run(LoadProgress(waitingFill, WhileOpen()));
    CancellationSource waiting;
    TaskHelpers::Run(ExplainStall(waiting.Token()));
    // InitializeServices brings these two about in its own task, and nothing below may read the
    // profile or the inventory earlier.
    co_await WaitUntil([this] { return userProfile.Inited() && inventory.IsInitialized(); });

    // Without a life the first level would not start, and its curtain, for which the loader waits, would never lift.
    const bool startsInLevel = IsFTUE() && co_await inventory.GetCount(catalogue::KnownItems::Life) > 0;
    // Only the way to the lobby waits for the store, and for 4 seconds at most. The rewards are
    // claimed here too, since only NavigateToLobby hands them on.
    if (!startsInLevel) {
        const Seconds due = clock.GameTime() + storePatience;
        co_await WaitUntil([&] { return storeProvider.IsInitialized() || clock.GameTime() >= due; });
        cachedRewards = ClaimCachedRewards(userProfile, inventory);
    }
    if (!co_await versionCheck.CheckClientVersion()) {
        // The version is too old to play: the bar freezes, no scene is opened, and the loading
        // screen stays beneath the upgrade popup.
        loaderSpeedCoeficient = 0;
        co_return;
    }
    // The services have answered, so the stall watch ends here, before the loss message or the
    // last stretch of the bar could be taken for a stall.
    waiting.Cancel();
    if (LossNote::IsLeft(folders.data)) {
        co_await TellOfLoss();
    }
    loaderSpeedCoeficient = finishingSpeed;
    co_await LoadProgress(fullFill, WhileOpen());
    co_await LoadProperScene(startsInLevel);
}

// Moves the shared value by speed times frame time until it reaches the target. The speed is read
// anew in each frame, so a change takes hold in a run already under way. At 0.05 the bar needs
// about 20 seconds to reach 0.98, and at 0 it stands still.
Task<> LobbyLoaderPresenter::LoadProgress(float fillValue, EndsWith /*whileOpen*/) {
    while (loadingProgressValue < fillValue) {
        loadingProgressValue += static_cast<float>(clock.DeltaTime().count()) * loaderSpeedCoeficient;
        popupView->SetProgressBarValue(loadingProgressValue);
        co_await NextFrame();
    }
}

// Both must hold: a player with completed levels on a device that has no such preference is not
// new. The profile has to be loaded before this is asked.
bool LobbyLoaderPresenter::IsFTUE() const {
    return preferences.GetInt(NavigationParams::FirstLaunch) == 0 && userProfile.GetGenericData().levelsCompleted == 0;
}

Task<> LobbyLoaderPresenter::LoadProperScene(bool startsInLevel) {
    if (startsInLevel) {
        // Noted before the level opens, so the first level is started this way once, and a player
        // who leaves it early gets the lobby next time.
        preferences.SetInt(NavigationParams::FirstLaunch, 1);
        return NavigateToLevel();
    }
    audioManager->PlayMusic(audio::AudioNames::LobbyMusic);
    return NavigateToLobby();
}

Task<> LobbyLoaderPresenter::NavigateToLobby() {
    NavigateRequest request;
    // The parameter is left out altogether when nothing was claimed.
    if (!cachedRewards.empty()) {
        request.parameters[NavigationParams::CachedRewards] = cachedRewards;
    }
    // The loader closes only after the navigation is through, so it covers the lobby while that
    // opens.
    co_await navigation->Navigate(NavigationRoutes::LobbyScene, request);
    Close();
}

Task<> LobbyLoaderPresenter::NavigateToLevel() {
    WorldProgression progression = userProfile.GetWorldProgression();
    // A new player may have no world yet. It is filled in before the analytics properties are set
    // and the progression is stored, as both take it from this copy.
    if (progression.currentWorld.empty()) {
        progression.currentWorld = co_await worldSelectionHelper.GetActualWorld();
    }
    AnalyticsSender::SetProgressUserProperties(*analytics, progression, worlds);
    progression.levelProgress.isCameVisitors = true;
    userProfile.SetWorldProgression(progression);

    // The level starts by itself, out of sight, and is ready when its curtain lifts.
    Listen(navigation->OnCloseWindowHandler, [this](Route closed) {
        if (closed == NavigationRoutes::LevelLoadingPopup) {
            Close();
        }
    });
    // Opened only after the listener is in place, so that the closing of the curtain cannot be
    // missed. Unlike with the lobby, the end of this call does not close the loader.
    co_await navigation->Navigate(NavigationRoutes::LevelStartPopup,
                                  {.parameters = {{NavigationParams::FirstLaunch, 0}}});
}

} // namespace dishwave::startup
