// How flows and tweens are told to end. A flow need not check a token by hand: a coroutine that takes one as a
// parameter, or that is a member of a FlowOwner, is simply dropped at the wait where it stands when the time comes.
#pragma once

#include "platform/tasks/Event.h"

namespace dishwave::inline platform {

// Thrown by a wait for a task that was cancelled, so that the waiting flow ends too. It is no failure: it is never
// logged, and `catch (const std::exception&)` lets it pass.
struct Cancelled {};

class CancellationToken {
public:
    // A token that is never cancelled.
    CancellationToken() = default;

    [[nodiscard]] bool IsCancelled() const { return state && state->isCancelled; }
    Subscription OnCancel(std::function<void()> handler) const;

private:
    friend class CancellationSource;

    struct State {
        bool isCancelled = false;
        Event<> cancelled;
    };

    std::shared_ptr<State> state;
};

// A coroutine parameter that binds the coroutine's life to a token: once the token is cancelled, the coroutine is
// dropped at the wait where it stands. The body need not read it, since taking it is the point, and that is why its
// name is often left in a comment. A parameter of this type is never dead code.
//     Task<> ShowCoins(EndsWith whileOpen);   ...   ShowCoins(WhileOpen());
class EndsWith {
public:
    // Ends with nothing but the frame loop.
    EndsWith() = default;
    EndsWith(CancellationToken token) : token(std::move(token)) {} // NOLINT(google-explicit-constructor)

    [[nodiscard]] const CancellationToken& Token() const { return token; }

private:
    CancellationToken token;
};

// Cancels its tokens when asked to, and when it is destroyed.
class CancellationSource {
public:
    CancellationSource();
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    ~CancellationSource() { Cancel(); }

    [[nodiscard]] CancellationToken Token() const { return token; }
    void Cancel();

    // Cancels the tokens handed out so far and returns a fresh one: `RunTimer(timer.Restart())`.
    CancellationToken Restart();

private:
    CancellationToken token;
};

// The base of anything whose member coroutines and subscriptions end with it: views, and the parts of a level.
class FlowOwner : public Listener {
public:
    [[nodiscard]] CancellationToken Lifetime() const { return lifetime.Token(); }

    // Ends the flows, tweens and subscriptions begun so far. Later ones run as usual.
    void EndFlows();

private:
    CancellationSource lifetime;
};

} // namespace dishwave::inline platform
