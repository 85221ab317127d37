// What a push service needs to know in order to remind the player, kept in telemetry/push.jsonl and sent nowhere.
#pragma once

#include "platform/tasks/Task.h"
#include "platform/telemetry/TelemetryFile.h"

namespace dishwave::inline platform {

class PushClient {
public:
    PushClient(const Folders& folders, const Clock& clock) : file(folders, clock, "push") {}

    void Initialize(const std::string& appId);
    void ClearAllNotifications();
    void SetShownInForeground(bool isShown);

    Task<> SetExternalUserId(std::string userId);
    Task<> SendTag(std::string name, nlohmann::ordered_json value);

private:
    TelemetryFile file;
};

} // namespace dishwave::inline platform
