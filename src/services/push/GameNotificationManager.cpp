/*
 * Passes each call straight on to the push client and returns the client's own tasks, so the
 * caller does the waiting. Starting up also clears what is showing, and that needs the client
 * initialised first.
 */
#include "services/push/GameNotificationManager.h"

#include <nlohmann/json.hpp>

namespace dishwave::services {

void GameNotificationManager::InitializeNotifications(const std::string& signalOneAppId) {
    client.Initialize(signalOneAppId);
    client.ClearAllNotifications();
    isInitialized = true;
    client.SetShownInForeground(false);
}

Task<> GameNotificationManager::SendTag(const std::string& tagName, std::int64_t value) {
    return client.SendTag(tagName, value);
}

Task<> GameNotificationManager::SetUserId(const std::string& userId) {
    return client.SetExternalUserId(userId);
}

} // namespace dishwave::services
