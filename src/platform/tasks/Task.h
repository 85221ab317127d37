// A piece of work that may take several frames. A Task coroutine is eager: it runs in its caller up to its first
// wait, and goes on whether or not anybody keeps the Task. Any number of flows may await it.
//
// How long it may live follows from its signature:
//  - a member of a FlowOwner (every view) ends with its owner;
//  - a member of a shared object (every presenter) keeps that object alive;
//  - one that takes an EndsWith, or a CancellationToken, ends when the token is cancelled;
//  - all end with the frame loop.
// To end is to be destroyed at the current wait. Destructors run, and whoever awaits the task is cancelled in turn.
//
// Coroutines take their parameters by value, and a capturing lambda is never a coroutine.
#pragma once

#include "platform/tasks/Flow.h"

#include <optional>

namespace dishwave::inline platform {

namespace detail {

template <class T>
struct Result : Outcome {
    std::optional<T> value;
};

template <>
struct Result<void> : Outcome {};

template <class T>
struct Returning : Flow {
    using Flow::Flow;
    void return_value(T value) {
        static_cast<Result<T>&>(*outcome).value.emplace(std::move(value));
        outcome->Settle(Outcome::Status::Succeeded);
    }
};

template <>
struct Returning<void> : Flow {
    using Flow::Flow;
    void return_void() { outcome->Settle(Outcome::Status::Succeeded); }
};

} // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Returning<T> {
        template <class... Parameters>
        explicit promise_type(Parameters&... parameters)
            : detail::Returning<T>(std::make_shared<detail::Result<T>>(), parameters...) {}

        Task get_return_object() { return Task(this->outcome); }
    };

    explicit Task(std::shared_ptr<detail::Outcome> outcome) : outcome(std::move(outcome)) {}

    // Succeeded, failed or cancelled.
    [[nodiscard]] bool IsDone() const { return outcome->status != detail::Outcome::Status::Pending; }
    [[nodiscard]] bool IsCancelled() const { return outcome->status == detail::Outcome::Status::Cancelled; }

    // The value of a task that is done; throws what it failed with.
    T Result() const { return Take(*outcome); }

    auto operator co_await() const {
        struct Awaiter : detail::OutcomeWait {
            using OutcomeWait::OutcomeWait;
            T await_resume() const { return Take(*this->outcome); }
        };
        return Awaiter(outcome);
    }

private:
    static T Take(detail::Outcome& outcome) {
        outcome.ThrowUnlessSucceeded();
        if constexpr (!std::is_void_v<T>) {
            return *static_cast<detail::Result<T>&>(outcome).value;
        }
    }

    std::shared_ptr<detail::Outcome> outcome;
};

// A task that is completed by hand; its waiters run inside that call. Copies share the task, only the first
// completion counts, and a source whose last copy is dropped unanswered cancels it, so that nobody waits for ever.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(shared->result); }
    [[nodiscard]] bool IsDone() const { return shared->result->status != Status::Pending; }

    template <class... Value>
        requires(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1))
    void SetResult(Value&&... value) const {
        if constexpr (!std::is_void_v<T>) {
            if (!IsDone()) {
                shared->result->value.emplace(std::forward<Value>(value)...);
            }
        }
        shared->Settle(Status::Succeeded);
    }

    void SetFailure(std::exception_ptr failure) const { shared->Settle(Status::Failed, std::move(failure)); }
    void Cancel() const { shared->Settle(Status::Cancelled); }

private:
    using Status = detail::Outcome::Status;

    struct Shared {
        ~Shared() { Settle(Status::Cancelled); }

        void Settle(Status status, std::exception_ptr failure = {}) {
            // A waiter may drop this source.
            if (const auto kept = result; kept->Settle(status, std::move(failure))) {
                kept->settled();
            }
        }

        std::shared_ptr<detail::Result<T>> result = std::make_shared<detail::Result<T>>();
    };

    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
};

// Ends when all have; fails with the first in the list that failed.
Task<> WhenAll(std::vector<Task<>> tasks);

// Runs an action on every way out of a scope, the end of a cancelled flow included.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : action(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { action(); }

private:
    Action action;
};

} // namespace dishwave::inline platform
