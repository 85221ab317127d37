/*
 * Tokens share one state with their source, which raises its flag once, then calls the handlers
 * and lets them go.
 */
#include "platform/tasks/Cancellation.h"

namespace dishwave::inline platform {

Subscription CancellationToken::OnCancel(std::function<void()> handler) const {
    return state ? state->cancelled.Subscribe(std::move(handler)) : Subscription();
}

CancellationSource::CancellationSource() {
    token.state = std::make_shared<CancellationToken::State>();
}

void CancellationSource::Cancel() {
    // A flow that ends here may take this source with it.
    const auto state = token.state;
    // Raised before the handlers run, so that a Cancel from within one does nothing.
    if (!std::exchange(state->isCancelled, true)) {
        state->cancelled();
        state->cancelled.Clear();
    }
}

CancellationToken CancellationSource::Restart() {
    // The old tokens are cancelled when this goes out of scope, after the fresh one is in place
    // and copied for the caller.
    CancellationSource previous;
    std::swap(previous.token, token);
    return token;
}

void FlowOwner::EndFlows() {
    StopListening();
    lifetime.Restart();
}

} // namespace dishwave::inline platform
