/*
 * Runs the crash client's dependency check as a task of its own and sets the user id if the
 * service is available. Custom keys go straight to the client, without waiting for that check.
 */
#include "services/crashes/CrashlyticsManager.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"

#include <fmt/format.h>

namespace dishwave::services {

void CrashlyticsManager::Initialize() {
    TaskHelpers::Run(TieReportsToPlayer());
}

Task<> CrashlyticsManager::TieReportsToPlayer() {
    const std::string status = co_await client.CheckAndFixDependencies();
    if (status == CrashClient::available) {
        // Read after the check, so the id is the one current at that moment.
        client.SetUserId(userProfile.UserId());
    } else {
        Log::Error("Could not resolve all Firebase dependencies: {}", status);
    }
}

void CrashlyticsManager::SetCustomKey(const std::string& key, const std::vector<std::string>& values) {
    client.SetCustomKey(key, fmt::to_string(fmt::join(values, "/")));
}

} // namespace dishwave::services
