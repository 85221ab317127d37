// Says that the device is offline, and lets the player try again. Its answer is true once it is back online.
#pragma once

#include "navigation/interfaces/PopupPresenter.h"
#include "services/errors/ConnectionErrorPopupView.h"
#include "services/interfaces/IInternetConnectionChecker.h"
#include "services/interfaces/INetworkLoadingIndicator.h"

namespace dishwave::services {

class ConnectionErrorPopupPresenter final : public navigation::PopupPresenter<ConnectionErrorPopupView> {
public:
    ConnectionErrorPopupPresenter(IInternetConnectionChecker& connectionChecker, INetworkLoadingIndicator& indicator)
        : connectionChecker(connectionChecker), indicator(indicator) {}

private:
    [[nodiscard]] std::string PopupViewPrefabKey() const override { return "Popups/ConnectionErrorPopup"; }
    void AfterSpawn() override;

    Task<> RetryConnection(EndsWith whileOpen);
    void SetRetrying(bool isNowRetrying);

    IInternetConnectionChecker& connectionChecker;
    INetworkLoadingIndicator& indicator;
    bool isRetrying = false;
};

} // namespace dishwave::services
