// A value that a model owns and presenters watch. Setting it to what it already is tells nobody, except that
// setting a pointer to null always does. A change made in place is announced with OnValueUpdated.
#pragma once

#include "platform/tasks/Event.h"

namespace dishwave::inline framework {

template <class T>
class ReactiveProperty {
public:
    explicit ReactiveProperty(T defaultValue = {}) : val(defaultValue), defaultValue(std::move(defaultValue)) {}

    [[nodiscard]] const T& Value() const { return val; }

    void Set(T value) {
        if (IsChange(value)) {
            val = std::move(value);
            OnValueUpdated();
        }
    }

    // The callback takes the value, or nothing. To remove it, drop the subscription.
    template <class Callback>
    Subscription AddListener(Callback callback, bool callAfterSubscribe) {
        Subscription subscription = subscribers.Subscribe(callback);
        if (callAfterSubscribe) {
            if constexpr (std::invocable<Callback&, const T&>) {
                callback(T(val));
            } else {
                callback();
            }
        }
        return subscription;
    }

    // All listeners get the value that the notification began with, even if one of them sets another.
    void OnValueUpdated() const { subscribers(T(val)); }

    // Drops the listeners and goes back to the first value, silently. The property stays usable.
    void Dispose() {
        subscribers.Clear();
        val = defaultValue;
    }

private:
    [[nodiscard]] bool IsChange(const T& value) const {
        if constexpr (requires { value.get(); } || std::is_pointer_v<T>) {
            return value == nullptr || value != val;
        } else {
            return value != val;
        }
    }

    T val;
    T defaultValue;
    Event<const T&> subscribers;
};

} // namespace dishwave::inline framework
