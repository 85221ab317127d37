/*
 * Carries a coroutine from wait to wait and settles its outcome. Suspend parks the frame, and
 * Resume takes it up again unless a token was cancelled meanwhile. A flow that reaches its end
 * frees its frame before the waiters hear of it; one that is dropped settles as cancelled in its
 * destructor.
 */
#include "platform/tasks/Flow.h"

#include "platform/log/Log.h"
#include "platform/tasks/FrameLoop.h"

#include <algorithm>

namespace dishwave::inline platform::detail {

Outcome::~Outcome() {
    if (status == Status::Failed && !isObserved) {
        Log::Fault("A flow failed with nobody waiting for it: {}", Log::Describe(failure));
    }
}

bool Outcome::Settle(Status newStatus, std::exception_ptr newFailure) {
    if (status != Status::Pending) {
        return false;
    }
    status = newStatus;
    failure = std::move(newFailure);
    return true;
}

void Outcome::ThrowUnlessSucceeded() {
    isObserved = true;
    if (status == Status::Failed) {
        std::rethrow_exception(failure);
    }
    if (status != Status::Succeeded) {
        throw Cancelled();
    }
}

Flow::~Flow() {
    // False after an ordinary end, where Finish raises the event instead.
    if (outcome->Settle(Outcome::Status::Cancelled)) {
        outcome->settled();
    }
}

void Flow::Finish::await_suspend(std::coroutine_handle<> frame) const noexcept {
    // Destroying the frame takes the flow and this awaiter with it, so the outcome must be held by
    // a local.
    const auto outcome = flow.outcome;
    frame.destroy();
    outcome->settled();
}

void Flow::unhandled_exception() {
    try {
        throw;
    } catch (const Cancelled&) {
        outcome->Settle(Outcome::Status::Cancelled);
    } catch (...) {
        outcome->Settle(Outcome::Status::Failed, std::current_exception());
    }
}

bool Flow::ShouldEnd() const {
    return std::ranges::any_of(tokens, &CancellationToken::IsCancelled);
}

bool Flow::Suspend(std::coroutine_handle<> frame) {
    // The first rest fills this list with at least the loop's own token, so empty means that the
    // flow has never rested.
    const bool isFirstRest = endings.empty();
    if (isFirstRest) {
        tokens.push_back(FrameLoop::Current().Lifetime());
    }
    if (ShouldEnd()) {
        frame.destroy();
        return false;
    }
    if (isFirstRest) {
        for (const CancellationToken& token : tokens) {
            // A flow that is running when its token is cancelled goes on to its next wait, and ends there.
            endings.push_back(token.OnCancel([this] {
                // Emptied before the frame is destroyed, since destructors in it may cancel
                // another of this flow's tokens and lead back here.
                if (const auto resting = std::exchange(restingFrame, {})) {
                    resting.destroy();
                }
            }));
        }
    }
    restingFrame = frame;
    return true;
}

void Flow::Resume() {
    // Between a cancellation and this flow's turn to hear of it, another may have completed what it waits for.
    if (const auto resting = std::exchange(restingFrame, {})) {
        ShouldEnd() ? resting.destroy() : resting.resume();
    }
}

Wait::~Wait() {
    if (loop != nullptr) {
        loop->Remove(*this);
    }
}

void Wait::Rest(Flow& restingFlow, std::coroutine_handle<> frame) {
    // On false this wait has been destroyed along with the frame, so no member may be touched.
    if (restingFlow.Suspend(frame)) {
        flow = &restingFlow;
        Begin();
    }
}

void Wait::Enlist() {
    FrameLoop::Current().Add(*this);
}

void OutcomeWait::Begin() {
    // A cancelled outcome only puts the wait on the loop's list, to be resumed by a later Update
    // poll; success or failure resumes the flow inside the notification.
    settled =
        outcome->settled.Subscribe([this] { outcome->status == Outcome::Status::Cancelled ? Enlist() : Resume(); });
}

} // namespace dishwave::inline platform::detail
