/*
 * Records the player's id and the custom keys as telemetry lines, and tests whether that record
 * can be written at all.
 */
#include "platform/telemetry/CrashClient.h"

#include <nlohmann/json.hpp>

namespace dishwave::inline platform {

using Json = nlohmann::ordered_json;

Task<std::string> CrashClient::CheckAndFixDependencies() {
    // The test is a real write, so each check leaves a line of its own.
    co_return file.Write("CheckAndFixDependencies", Json::object()) ? available : "UnavailableOther";
}

void CrashClient::SetUserId(const std::string& userId) {
    file.Write("SetUserId", {{"userId", userId}});
}

void CrashClient::SetCustomKey(const std::string& key, const std::string& value) {
    file.Write("SetCustomKey", {{"key", key}, {"value", value}});
}

} // namespace dishwave::inline platform
