/*
 * Puts a failure to the player as a popup and returns the answer, which InventorySync takes as the
 * wish to try again.
 */
#include "player/inventory/InventoryNotices.h"

#include "platform/log/Log.h"

namespace dishwave::player {

using navigation::PopupLayer;
namespace NavigationRoutes = navigation::NavigationRoutes;

CompletionSource<> InventoryNotices::ShowSpinner(std::string_view reason) const {
    return indicator->RequestLoadingShowing(reason, PopupLayer::Normal);
}

Task<bool> InventoryNotices::ShowFailure() const {
    const bool isOnline = co_await connectionChecker->CheckInternetConnection();
    // Only the chosen branch runs, so one popup opens.
    const bool isRetryWanted = co_await (isOnline ? ShowError() : Ask(NavigationRoutes::ConnectionErrorPopup));
    if (isRetryWanted) {
        Log::Warning("Try to retry request for inventory");
    }
    co_return isRetryWanted;
}

Task<bool> InventoryNotices::ShowError() const {
    return Ask(NavigationRoutes::ErrorPopup);
}

Task<bool> InventoryNotices::Ask(navigation::Route popup) const {
    // The popup asks for the top layer and the spinner for the normal one. The flow waits here
    // until the player closes the popup.
    return navigation->NavigateAndWaitForClose<bool>(popup, {.popupLayer = PopupLayer::Top});
}

} // namespace dishwave::player
