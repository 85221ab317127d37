/*
 * Takes the device from consent to a known user id. LoginAndWaitForResult waits for the policy,
 * starts Login once and shares its task; Login picks the title, then asks the backend until it
 * succeeds. OnLoginSuccess stores the id, which is what IsAuthorized and therefore WaitForLogin
 * look at.
 */
#include "player/account/PlayFabAuthModule.h"

#include "platform/device/Secrets.h"
#include "platform/log/Log.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Waits.h"
#include "player/account/DebugMode.h"
#include "player/interfaces/IAnalytics.h"
#include "player/interfaces/IAppsFlyerAnalytics.h"
#include "player/interfaces/IGDPRProvider.h"

namespace dishwave::player {

namespace {

constexpr auto environmentKey = "environment";
constexpr auto loginRetryTime = 2s;

} // namespace

PlayFabAuthModule::PlayFabAuthModule(Lazy<IGDPRProvider> gdprProvider, IAnalytics& analytics,
                                     IAppsFlyerAnalytics& appsFlyerAnalytics, DebugMode& debugMode,
                                     BackendClient& backend, const DeviceId& deviceId)
    : gdprProvider(gdprProvider), analytics(analytics), appsFlyerAnalytics(appsFlyerAnalytics), debugMode(debugMode),
      backend(backend), deviceId(deviceId) {}

Task<> PlayFabAuthModule::LoginAndWaitForResult() {
    co_await WaitUntil([this] { return gdprProvider->IsPolicyAcceptedAndVersionValid(); });
    // The task is kept after it ends, so a later caller awaits the finished login instead of
    // starting another.
    if (!login) {
        login = Login();
    }
    co_await *login;
}

Task<> PlayFabAuthModule::WaitForLogin() const {
    // Asks once a frame and starts nothing: if nobody calls LoginAndWaitForResult, this goes on
    // waiting.
    co_await WaitUntil([this] { return IsAuthorized(); });
}

Task<> PlayFabAuthModule::Login() {
    // Before the first request, since the title decides which backend is asked; retries keep it.
    ChooseTitle();
    while (true) {
        const auto result = co_await backend.LoginWithCustomID(deviceId.Value());
        if (result) {
            OnLoginSuccess(*result);
            co_return;
        }
        Log::Error("Login error: {}", result.Error().message);
        Log::Error("Will retry auth in {} seconds", loginRetryTime.count());
        // Raised for each failed attempt, before the pause, so listeners may hear it many times in
        // one login.
        RunGuarded([&] { OnLoginFailed(result.Error().code); });
        // Game time, unlike the retry in TitleData.
        co_await Delay(loginRetryTime);
    }
}

void PlayFabAuthModule::ChooseTitle() {
    const auto arguments = debugMode.GetDebugModeArguments();
    const auto environment = arguments.find(environmentKey);
    // A link without the key changes nothing. A refused value is only logged, and the login goes
    // on.
    if (environment != arguments.end() && !backend.SetTitleId(environment->second)) {
        Log::Error("The link's environment is ignored: it may hold only letters and digits.");
    }
}

void PlayFabAuthModule::OnLoginSuccess(const LoginResult& result) {
    // From here IsAuthorized is true, yet those in WaitForLogin resume from the frame loop, so the
    // analytics below have the user id before they go on.
    userId = result.playFabId;
    analytics.SetUserId(userId);
    appsFlyerAnalytics.SetUserId(userId);
    analytics.SendEvent(AnalyticEventNames::AppLaunchLoginSuccessful);
    // Only the login that created the account counts as a registration.
    if (result.newlyCreated) {
        appsFlyerAnalytics.SendEvent(AFInAppEventNames::COMPLETE_REGISTRATION,
                                     {{AFInAppEventParameters::CUSTOMER_USER_ID, userId},
                                      {AFInAppEventParameters::REGISTRATION_METHOD, "PlayFab"}});
    }
    // The device id is all that it takes to enter the account.
    Log::Info("Login success!\nRequestedId: {} \nUserId: {}", Masked(result.customId), userId);
}

} // namespace dishwave::player
