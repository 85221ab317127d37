// Something that happens, and those who want to know. Listeners are called in the order in which they came.
// One may be added, removed or destroyed in the middle of a notification, and so may the event itself.
#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace dishwave::inline platform {

namespace detail {
struct Connection {
    bool isConnected = true;
};
} // namespace detail

// Listens for as long as it is kept.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::Connection> connection) : connection(std::move(connection)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription() { Reset(); }

    void Reset();
    [[nodiscard]] bool IsActive() const;

private:
    std::weak_ptr<detail::Connection> connection;
};

template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    // The handler takes the event's arguments, or none.
    template <class Handler>
    Subscription Subscribe(Handler handler) {
        std::erase_if(slots, [](const auto& slot) { return !slot->isConnected; });
        auto slot = std::make_shared<Slot>();
        if constexpr (std::invocable<Handler&, Args...>) {
            slot->handler = std::move(handler);
        } else {
            slot->handler = [handler = std::move(handler)](const Args&...) mutable { handler(); };
        }
        slots.push_back(slot);
        return Subscription(slot);
    }

    void operator()(Args... args) const {
        for (const auto snapshot = slots; const auto& slot : snapshot) {
            if (slot->isConnected) {
                slot->handler(args...);
            }
        }
    }

    void Clear() {
        for (const auto& slot : std::exchange(slots, {})) {
            slot->isConnected = false;
        }
    }

private:
    struct Slot : detail::Connection {
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Slot>> slots;
};

// The base of anything that listens to events for as long as it lives.
class Listener {
public:
    Listener() = default;
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

    template <class Handler, class... Args>
    void Listen(Event<Args...>& event, Handler handler) {
        Keep(event.Subscribe(std::move(handler)));
    }

    // Raises `to` whenever `from` is raised.
    template <class From, class... Args>
    void Forward(From& from, Event<Args...>& to) {
        Listen(from, [&to](Args... args) { to(args...); });
    }

    void Keep(Subscription subscription);
    void StopListening() { subscriptions.clear(); }

private:
    std::vector<Subscription> subscriptions;
};

} // namespace dishwave::inline platform
