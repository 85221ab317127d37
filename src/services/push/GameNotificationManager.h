// Starts the push service, and hands it the player's id and the tags, such as when the lives are full again.
#pragma once

#include "platform/telemetry/PushClient.h"
#include "services/interfaces/INotificationManager.h"

namespace dishwave::services {

class GameNotificationManager final : public INotificationManager {
public:
    explicit GameNotificationManager(PushClient& client) : client(client) {}

    void InitializeNotifications(const std::string& signalOneAppId) override;
    Task<> SendTag(const std::string& tagName, std::int64_t value) override;
    Task<> SetUserId(const std::string& userId) override;

    [[nodiscard]] bool IsInitialized() const { return isInitialized; }

private:
    PushClient& client;
    bool isInitialized = false;
};

} // namespace dishwave::services
