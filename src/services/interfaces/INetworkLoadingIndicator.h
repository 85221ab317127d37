// The spinner that covers the screen while the player has to wait for the network.
#pragma once

#include "navigation/interfaces/Route.h"
#include "platform/tasks/Task.h"

namespace dishwave::services {

namespace MiniLoaderReasons {
inline constexpr auto InventoryLoading = "InventoryLoading";
inline constexpr auto GrantItems = "GrantItems";
inline constexpr auto ConsumeItem = "ConsumeItem";
inline constexpr auto AddVirtualCurrency = "AddVirtualCurrency";
inline constexpr auto SubtractVirtualCurrency = "SubtractVirtualCurrency";
inline constexpr auto InternetReconnection = "InternetReconnection";
} // namespace MiniLoaderReasons

class INetworkLoadingIndicator {
public:
    virtual ~INetworkLoadingIndicator() = default;

    // The spinner stays until every source handed out has been completed, failed or dropped. Keeping the source in a
    // local variable therefore takes the spinner away on every way out. The reason is for the reader of the call.
    [[nodiscard]] virtual CompletionSource<> RequestLoadingShowing(std::string_view newLoadingReason,
                                                                   navigation::PopupLayer popupLayer) = 0;
};

} // namespace dishwave::services
