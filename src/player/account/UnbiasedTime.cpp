/*
 * Gives the backend's time by adding a fixed difference to the device's clock. Sync, started by
 * the constructor, waits for the login, measures the difference once and then reports the login
 * time to analytics. Until then Now throws.
 */
#include "player/account/UnbiasedTime.h"

#include "framework/interfaces/TaskHelpers.h"
#include "framework/interfaces/TimestampHelper.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"
#include "player/account/PlayFabAuthModule.h"
#include "player/interfaces/IAnalytics.h"

namespace dishwave::player {

namespace {

constexpr auto syncRetryTime = 1s;

} // namespace

UnbiasedTime::UnbiasedTime(PlayFabAuthModule& auth, IAnalytics& analytics, BackendClient& backend, const Clock& clock)
    : auth(auth), analytics(analytics), backend(backend), clock(clock) {
    // Runs at once up to its first wait, so it must come after the members are set.
    TaskHelpers::Run(Sync());
}

UtcTime UnbiasedTime::Now() const {
    if (!delta) {
        throw std::logic_error("Tried to call Now before UnbiasedTime finished initialization.");
    }
    return clock.UtcNow() + *delta;
}

Task<> UnbiasedTime::Sync() {
    co_await auth.WaitForLogin();
    while (!delta) {
        if (const auto time = co_await backend.GetTime()) {
            // Backend 12:00:05 and device 12:00:02 give +3 s, which Now adds to each later
            // reading.
            delta = *time - clock.UtcNow();
        } else {
            Log::Error("Error while time syncing... Will retry in 1 second");
            co_await Delay(syncRetryTime);
        }
    }
    // Now is allowed here because the loop ends only with a delta. Both properties share this one
    // reading.
    const std::string timestamp = TimestampHelper::ToAmplitudeTimestamp(Now());
    analytics.SetOnce(AnalyticUserProperties::InstallDatetime, timestamp);
    analytics.SetUserProperty(AnalyticUserProperties::LastLoginDatetime, timestamp);
    Log::Info("Server time sync finished! Client-server delta: {:.3f} s", Seconds(*delta).count());
}

} // namespace dishwave::player
