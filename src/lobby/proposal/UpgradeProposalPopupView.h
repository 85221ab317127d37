// The popup that tells where hammers come from: it offers a level to win them in, or a way out.
#pragma once

#include "navigation/interfaces/PopupView.h"

namespace dishwave::lobby {

class UpgradeProposalPopupView final : public navigation::PopupView {
public:
    Event<> OnCloseClicked;
    Event<> OnPlayClicked;

private:
    void OnCreated() override {
        Forward(closeButton.Clicked(), OnCloseClicked);
        Forward(playButton.Clicked(), OnPlayClicked);
    }

    Button closeButton = Field("closeButton");
    Button playButton = Field("playButton");
};

} // namespace dishwave::lobby
