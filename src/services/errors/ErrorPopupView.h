// The "Oops!" popup that tells the player that something went wrong. The player can write to support, or close it.
#pragma once

#include "navigation/interfaces/PopupView.h"

namespace dishwave::services {

class ErrorPopupView final : public navigation::PopupView {
public:
    Event<> OnSupportPressed;
    // With the name of the button that was used.
    Event<std::string> OnClosePressed;

    // In place of the general apology.
    void SetMessage(const std::string& text) const { message.SetPlainText(text); }

private:
    void OnCreated() override {
        Forward(supportButton.Clicked(), OnSupportPressed);
        Listen(okButton.Clicked(), [this] { OnClosePressed("OkButton"); });
        Listen(closeButton.Clicked(), [this] { OnClosePressed("CloseButton"); });
    }

    Label message = Field("message");
    Button okButton = Field("okButton");
    Button supportButton = Field("supportButton");
    Button closeButton = Field("closeButton");
};

} // namespace dishwave::services
