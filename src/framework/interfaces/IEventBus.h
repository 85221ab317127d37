// Carries signals between modules that do not know each other. A signal is told by its type, which must have been
// declared; its subscribers have all run when Fire returns.
#pragma once

#include "framework/interfaces/Signals.h"
#include "platform/tasks/Task.h"

#include <typeindex>

namespace dishwave::inline framework {

class IEventBus {
public:
    virtual ~IEventBus() = default;

    template <class T>
    void DeclareSignal() {
        Declare(typeid(T));
    }

    template <class T>
    void Fire(const T& signal) {
        ChannelOf(typeid(T))(&signal);
    }

    // Ends with the first answer. Cancelled when no subscriber has kept the request to give one.
    template <class T>
    Task<typename T::Response> FireAwaitable(T request) {
        const CompletionSource<typename T::Response> answer;
        request.callback = [answer, earlier = std::move(request.callback)](const T::Response& response) {
            if (earlier) {
                earlier(response);
            }
            answer.SetResult(response);
        };
        Fire(request);
        return answer.GetTask();
    }

    // The callback takes the signal, or nothing.
    template <class T, class Callback>
    Subscription Subscribe(Callback callback) {
        return ChannelOf(typeid(T)).Subscribe([callback = std::move(callback)]([[maybe_unused]] const void* signal) {
            if constexpr (std::invocable<const Callback&, const T&>) {
                callback(*static_cast<const T*>(signal));
            } else {
                callback();
            }
        });
    }

protected:
    using Channel = Event<const void*>;

private:
    virtual void Declare(std::type_index signalType) = 0;
    virtual Channel& ChannelOf(std::type_index signalType) = 0;
};

} // namespace dishwave::inline framework
