/*
 * A subscription and its event share a connected flag; clearing it silences the handler at once,
 * while the slot stays until a later Subscribe or Clear.
 */
#include "platform/tasks/Event.h"

namespace dishwave::inline platform {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Reset();
        connection = std::move(other.connection);
    }
    return *this;
}

void Subscription::Reset() {
    // The lock fails once the slot is gone, so a subscription may outlive its event.
    if (const auto live = std::exchange(connection, {}).lock()) {
        live->isConnected = false;
    }
}

bool Subscription::IsActive() const {
    const auto live = connection.lock();
    return live && live->isConnected;
}

void Listener::Keep(Subscription subscription) {
    std::erase_if(subscriptions, [](const Subscription& kept) { return !kept.IsActive(); });
    subscriptions.push_back(std::move(subscription));
}

} // namespace dishwave::inline platform
