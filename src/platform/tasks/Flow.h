// The machinery under Task: a running coroutine, its outcome, and the waits at which it rests.
// Game code includes Task.h and Waits.h instead.
#pragma once

#include "platform/tasks/Cancellation.h"

#include <coroutine>
#include <exception>

namespace dishwave::inline platform {

class FrameLoop;

namespace detail {

class Flow;

// What became of a task, shared by all who hold it.
struct Outcome {
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    Outcome() = default;
    Outcome(const Outcome&) = delete;
    Outcome& operator=(const Outcome&) = delete;
    ~Outcome();

    // Only the first call counts. The caller raises `settled` when it is ready for the waiters to run.
    bool Settle(Status newStatus, std::exception_ptr newFailure = {});
    void ThrowUnlessSucceeded();

    Status status = Status::Pending;
    std::exception_ptr failure;
    bool isObserved = false;
    Event<> settled;
};

// The promise of every Task coroutine. Its parameters, `*this` among them, decide how long it may live.
class Flow {
public:
    template <class... Parameters>
    explicit Flow(std::shared_ptr<Outcome> outcome, Parameters&... parameters) : outcome(std::move(outcome)) {
        (BindTo(parameters), ...);
    }
    Flow(const Flow&) = delete;
    Flow& operator=(const Flow&) = delete;
    ~Flow();

    struct Start {
        Flow& flow;
        [[nodiscard]] bool await_ready() const { return !flow.ShouldEnd(); }
        void await_suspend(std::coroutine_handle<> frame) const { frame.destroy(); }
        void await_resume() const {}
    };

    struct Finish {
        Flow& flow;
        [[nodiscard]] bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> frame) const noexcept;
        void await_resume() const noexcept {}
    };

    Start initial_suspend() { return {*this}; }
    Finish final_suspend() noexcept { return {*this}; }
    void unhandled_exception();

    // Comes to rest at a wait. False when the flow was due to end and is now gone, the wait with it.
    bool Suspend(std::coroutine_handle<> frame);
    void Resume();

protected:
    std::shared_ptr<Outcome> outcome;

private:
    template <class Parameter>
    void BindTo(Parameter& parameter) {
        if constexpr (std::same_as<std::remove_cv_t<Parameter>, CancellationToken>) {
            tokens.push_back(parameter);
        }
        if constexpr (std::same_as<std::remove_cv_t<Parameter>, EndsWith>) {
            tokens.push_back(parameter.Token());
        }
        if constexpr (std::is_convertible_v<Parameter*, const FlowOwner*>) {
            tokens.push_back(parameter.Lifetime());
        }
        if constexpr (requires { parameter.weak_from_this(); }) {
            keptAlive = parameter.weak_from_this().lock();
        }
    }

    [[nodiscard]] bool ShouldEnd() const;

    std::shared_ptr<const void> keptAlive;
    std::vector<CancellationToken> tokens;
    std::vector<Subscription> endings;
    std::coroutine_handle<> restingFrame;
};

// A wait that the frame loop looks at once a frame. It lives in the frame of the flow that rests at it.
class Wait {
public:
    enum class Phase { Update, EndOfFrame };

    explicit Wait(Phase phase = Phase::Update) : phase(phase) {}
    Wait(const Wait&) = delete;
    Wait& operator=(const Wait&) = delete;
    virtual ~Wait();

    [[nodiscard]] bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) {
        Rest(frame.promise(), frame);
    }
    void await_resume() const {}

protected:
    // Called once the flow rests here.
    virtual void Begin() { Enlist(); }
    virtual bool IsOver() { return true; }

    void Enlist();
    void Resume() { flow->Resume(); }

private:
    friend class platform::FrameLoop;

    void Rest(Flow& restingFlow, std::coroutine_handle<> frame);

    Phase phase;
    Flow* flow = nullptr;
    FrameLoop* loop = nullptr;
};

// A result resumes the waiter at once. A cancellation, which often comes from a destructor, waits for the loop.
class OutcomeWait : public Wait {
public:
    explicit OutcomeWait(std::shared_ptr<Outcome> outcome) : outcome(std::move(outcome)) {}

    [[nodiscard]] bool await_ready() const { return outcome->status != Outcome::Status::Pending; }

protected:
    void Begin() override;

    std::shared_ptr<Outcome> outcome;

private:
    Subscription settled;
};

} // namespace detail
} // namespace dishwave::inline platform
