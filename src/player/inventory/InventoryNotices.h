// What the player sees of the inventory's dealings with the backend: a spinner, and a popup when they fail.
#pragma once

#include "navigation/interfaces/INavigation.h"
#include "platform/di/Container.h"
#include "services/interfaces/IInternetConnectionChecker.h"
#include "services/interfaces/INetworkLoadingIndicator.h"

namespace dishwave::player {

class InventoryNotices : public FlowOwner {
public:
    // The windows need the player's data in their turn, so they are resolved late.
    InventoryNotices(Lazy<navigation::INavigation> navigation, Lazy<services::INetworkLoadingIndicator> indicator,
                     Lazy<services::IInternetConnectionChecker> connectionChecker)
        : navigation(navigation), indicator(indicator), connectionChecker(connectionChecker) {}

    // The spinner shows for as long as the source is kept.
    [[nodiscard]] CompletionSource<> ShowSpinner(std::string_view reason) const;

    // The connection popup when the device is offline, else the error popup. True when it is worth another try.
    Task<bool> ShowFailure() const;
    Task<bool> ShowError() const;

private:
    Task<bool> Ask(navigation::Route popup) const;

    Lazy<navigation::INavigation> navigation;
    Lazy<services::INetworkLoadingIndicator> indicator;
    Lazy<services::IInternetConnectionChecker> connectionChecker;
};

} // namespace dishwave::player
