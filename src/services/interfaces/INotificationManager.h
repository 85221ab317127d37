// The push service, which reminds the player of the game while it is closed.
#pragma once

#include "platform/tasks/Task.h"

#include <cstdint>
#include <string>

namespace dishwave::services {

class INotificationManager {
public:
    virtual ~INotificationManager() = default;

    // Also takes the game's notifications off the screen, and keeps new ones off it while the game is in front.
    virtual void InitializeNotifications(const std::string& signalOneAppId) = 0;
    virtual Task<> SendTag(const std::string& tagName, std::int64_t value) = 0;
    virtual Task<> SetUserId(const std::string& userId) = 0;
};

} // namespace dishwave::services
