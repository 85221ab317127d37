// The popup that asks the player to update the game. Only the one that merely suggests it can be closed.
#pragma once

#include "navigation/interfaces/PopupView.h"

namespace dishwave::lobby {

class UpgradeAppPopupView final : public navigation::PopupView {
public:
    void SetCloseButtonVisible(bool isVisible) const { closeButton.SetActive(isVisible); }

    Event<> OnClosePressed;
    Event<> OnUpgradePressed;

private:
    void OnCreated() override {
        Forward(closeButton.Clicked(), OnClosePressed);
        Forward(upgradeButton.Clicked(), OnUpgradePressed);
    }

    Button closeButton = Field("closeButton");
    Button upgradeButton = Field("upgradeButton");
};

} // namespace dishwave::lobby
