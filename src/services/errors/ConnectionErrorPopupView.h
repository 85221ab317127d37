// The popup for a lost connection: the player may try again, which waits until the game is online, or close it.
#pragma once

#include "navigation/interfaces/PopupView.h"

namespace dishwave::services {

class ConnectionErrorPopupView final : public navigation::PopupView {
public:
    void SetRetryButtonInteractability(bool isInteractable) const { retryButton.SetInteractable(isInteractable); }

    Event<> OnRetryPressed;
    Event<> OnClosePressed;

private:
    void OnCreated() override {
        Forward(retryButton.Clicked(), OnRetryPressed);
        Forward(closeButton.Clicked(), OnClosePressed);
    }

    Button retryButton = Field("retryButton");
    Button closeButton = Field("closeButton");
};

} // namespace dishwave::services
