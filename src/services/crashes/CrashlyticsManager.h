// Ties crash reports to the player once the crash service is ready, and adds notes on what the player was doing.
#pragma once

#include "platform/telemetry/CrashClient.h"
#include "player/interfaces/IUserProfile.h"
#include "services/interfaces/ICrashlyticsManager.h"

namespace dishwave::services {

class CrashlyticsManager final : public ICrashlyticsManager {
public:
    CrashlyticsManager(CrashClient& client, const player::IUserProfile& userProfile)
        : client(client), userProfile(userProfile) {}

    void Initialize() override;
    void SetCustomKey(const std::string& key, const std::vector<std::string>& values) override;

private:
    Task<> TieReportsToPlayer();

    CrashClient& client;
    const player::IUserProfile& userProfile;
};

} // namespace dishwave::services
