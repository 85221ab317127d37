// Passes the game's reports on to the analytics service. Testers report to a project of their own.
#pragma once

#include "platform/device/Settings.h"
#include "platform/telemetry/AnalyticsClient.h"
#include "player/interfaces/IAnalytics.h"

namespace dishwave::player {

class DebugMode;

// Keeps references only, so the client and the settings must outlive it. The settings are needed
// after construction too, since the development key is read whenever a tester session begins.
class Analytics final : public IAnalytics {
public:
    // The debug flag is read once, here; if it changes later, only SwitchToDevEnvironment moves
    // the session.
    Analytics(DebugMode& debugMode, AnalyticsClient& client, const Settings& settings);

    void SetUserId(const std::string& userId) override;
    void SetUserProperty(const std::string& name, const AnalyticValue& property) override;
    void AddUserProperty(const std::string& name, const AnalyticValue& property) override;
    void SetOnce(const std::string& name, const std::string& property) override;
    void LogRevenue(const RevenueReport& revenue) override;
    void SendEvent(const std::string& eventName) override;
    void SendEvent(const std::string& eventName, const AnalyticParams& analyticParams) override;
    void SwitchToDevEnvironment() override;

private:
    void BeginTesterSession();

    AnalyticsClient& client;
    const Settings& settings;
};

} // namespace dishwave::player
