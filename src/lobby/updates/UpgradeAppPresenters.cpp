/*
 * Wires the popup's buttons after it spawns; the subclass's answer to IsOptional settles both
 * whether the close button shows and whether anything listens to it.
 */
#include "lobby/updates/UpgradeAppPresenters.h"

namespace dishwave::lobby {

void UpgradeAppPresenterBase::AfterSpawn() {
    popupView->SetCloseButtonVisible(IsOptional());
    if (IsOptional()) {
        Listen(popupView->OnClosePressed, [this] { Close(); });
    }
    Listen(popupView->OnUpgradePressed, [this] { OpenLink(); });
}

void UpgradeAppPresenterBase::OpenLink() const {
    shell.OpenUrl(GetRouteParameter<std::string>(navigation::NavigationParams::GoToUrlKey));
}

} // namespace dishwave::lobby
