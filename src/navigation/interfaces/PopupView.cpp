/*
 * Plays a popup's motions by watching its animator's state, and destroys the view when the closing
 * one ends.
 */
#include "navigation/interfaces/PopupView.h"

#include "framework/interfaces/TaskHelpers.h"

namespace dishwave::navigation {
namespace {
constexpr auto openingState = "Opening";
constexpr auto closingState = "Closing";
} // namespace

Task<> PopupView::WaitUntilShown() {
    co_await WaitUntil([this] { return popupAnimator.State() != openingState; });
}

Task<> PopupView::PlayClosing() {
    // Lets a presenter await PlayClosing and then Dismiss: the second call joins the motion and
    // does not restart it.
    if (popupAnimator.State() != closingState) {
        popupAnimator.Play(closingState);
    }
    co_await popupAnimator.WaitFor();
}

void PopupView::Dismiss() {
    // Must precede FadeAway, which is itself a flow and has to outlast the ones ended here.
    EndFlows();
    ViewObject().SetInteractable(false);
    TaskHelpers::Run(FadeAway());
}

Task<> PopupView::FadeAway() {
    co_await PlayClosing();
    ViewObject().Destroy();
}

} // namespace dishwave::navigation
