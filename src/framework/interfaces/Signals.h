// What travels on the event bus.
#pragma once

#include <functional>
#include <string>

namespace dishwave::inline framework {

struct BaseEntity {
    std::string id;

    [[nodiscard]] bool IsValid() const { return !id.empty(); }
};

struct SignalBase : BaseEntity {};

template <class T>
struct SignalBaseWithParameter : SignalBase {
    explicit SignalBaseWithParameter(T model) : model(std::move(model)) {}

    T model;
};

struct OnApplicationQuitSignal : SignalBase {};

// The answer to a request that needs none.
struct DummyResponse {};

// A signal that wants an answer. A subscriber calls back at once, or keeps a copy and does so later.
template <class TResponse = DummyResponse>
struct EventBusRequest {
    using Response = TResponse;

    std::function<void(Response)> callback;
};

} // namespace dishwave::inline framework
