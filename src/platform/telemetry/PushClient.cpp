/*
 * Records push settings, the user id and tags as telemetry lines. The two coroutines never wait,
 * so their line is written and their task done by the time the call returns.
 */
#include "platform/telemetry/PushClient.h"

#include <nlohmann/json.hpp>

namespace dishwave::inline platform {

using Json = nlohmann::ordered_json;

void PushClient::Initialize(const std::string& appId) {
    file.Write("Initialize", {{"appId", appId}});
}

void PushClient::ClearAllNotifications() {
    file.Write("ClearAllNotifications", Json::object());
}

void PushClient::SetShownInForeground(bool isShown) {
    file.Write("SetShownInForeground", {{"value", isShown}});
}

Task<> PushClient::SetExternalUserId(std::string userId) {
    file.Write("SetExternalUserId", {{"userId", userId}});
    // Without a co_return the function would not be a coroutine and would have no Task to give.
    co_return;
}

Task<> PushClient::SendTag(std::string name, Json value) {
    file.Write("SendTag", {{"name", name}, {"value", value}});
    co_return;
}

} // namespace dishwave::inline platform
