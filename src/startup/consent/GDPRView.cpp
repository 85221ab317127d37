/*
 * Turns the first press of the button into one acceptance, announced only when the transition
 * animation has ended. Further presses find isAccepted already set and do nothing.
 */
#include "startup/consent/GDPRView.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::startup {

void GDPRView::OnCreated() {
    Listen(acceptButton.Clicked(), [this] {
        if (!std::exchange(isAccepted, true)) {
            TaskHelpers::Run(UserAcceptPolicy());
        }
    });
    Forward(policyText->OnTextClicked, OnTextClicked);
}

Task<> GDPRView::UserAcceptPolicy() {
    animator.SetTrigger("Transition");
    co_await animator.WaitFor();
    OnAcceptClicked();
}

} // namespace dishwave::startup
