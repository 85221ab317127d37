// Asks the backend for the time once, after the login, and from then on corrects the device's clock by the difference.
#pragma once

#include "platform/backend/BackendClient.h"
#include "player/interfaces/IUnbiasedTime.h"

namespace dishwave::player {

class IAnalytics;
class PlayFabAuthModule;

class UnbiasedTime final : public IUnbiasedTime, public FlowOwner {
public:
    UnbiasedTime(PlayFabAuthModule& auth, IAnalytics& analytics, BackendClient& backend, const Clock& clock);

    [[nodiscard]] UtcTime Now() const override;
    [[nodiscard]] bool Inited() const override { return delta.has_value(); }

private:
    Task<> Sync();

    PlayFabAuthModule& auth;
    IAnalytics& analytics;
    BackendClient& backend;
    const Clock& clock;
    std::optional<UtcTime::duration> delta;
};

} // namespace dishwave::player
