// Logs this device in to its account, which the first login creates. It sends nothing before the player has given
// their consent, and after that it keeps trying until it is in. Nothing ever logs out.
#pragma once

#include "platform/backend/BackendClient.h"
#include "platform/device/DeviceId.h"
#include "platform/di/Container.h"

namespace dishwave::player {

class DebugMode;
class IAnalytics;
class IAppsFlyerAnalytics;
class IGDPRProvider;

class PlayFabAuthModule : public FlowOwner {
public:
    PlayFabAuthModule(Lazy<IGDPRProvider> gdprProvider, IAnalytics& analytics, IAppsFlyerAnalytics& appsFlyerAnalytics,
                      DebugMode& debugMode, BackendClient& backend, const DeviceId& deviceId);

    [[nodiscard]] bool IsAuthorized() const { return !userId.empty(); }
    // Empty before the login.
    [[nodiscard]] const std::string& UserId() const { return userId; }

    // However many wait, there is one login.
    Task<> LoginAndWaitForResult();
    // For those who need the login but do not start it.
    Task<> WaitForLogin() const;

    Event<BackendErrorCode> OnLoginFailed;

private:
    Task<> Login();
    void ChooseTitle();
    void OnLoginSuccess(const LoginResult& result);

    Lazy<IGDPRProvider> gdprProvider;
    IAnalytics& analytics;
    IAppsFlyerAnalytics& appsFlyerAnalytics;
    DebugMode& debugMode;
    BackendClient& backend;
    const DeviceId& deviceId;
    std::optional<Task<>> login;
    std::string userId;
};

} // namespace dishwave::player
