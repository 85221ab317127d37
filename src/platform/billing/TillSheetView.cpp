/*
 * Shows one offer, waits for either button and then removes itself, so a sheet serves for a single
 * Ask.
 */
#include "platform/billing/TillSheetView.h"

namespace dishwave::inline platform {

Task<bool> TillSheetView::Ask(std::string title, std::string price) {
    titleLabel.SetPlainText(title);
    priceLabel.SetPlainText(price);
    const CompletionSource<bool> answer;
    Listen(confirmButton.Clicked(), [answer] { answer.SetResult(true); });
    Listen(cancelButton.Clicked(), [answer] { answer.SetResult(false); });
    const bool isConfirmed = co_await answer.GetTask();

    // The caller gets the answer only after the closing animation has ended and the view object is
    // destroyed.
    popupAnimator.SetTrigger("Close");
    co_await popupAnimator.WaitFor();
    ViewObject().Destroy();
    co_return isConfirmed;
}

} // namespace dishwave::inline platform
