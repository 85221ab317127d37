// The consent popup: the policy's text with its links, and the button that accepts it. Once accepted, the popup makes
// way for the loading screen.
#pragma once

#include "navigation/interfaces/PopupView.h"
#include "startup/consent/ClickableText.h"

namespace dishwave::startup {

class GDPRView final : public navigation::PopupView {
public:
    // Once, when the popup has made way for the loader.
    Event<> OnAcceptClicked;
    // True for the terms of use, false for the privacy policy.
    Event<bool> OnTextClicked;

private:
    void OnCreated() override;
    Task<> UserAcceptPolicy();

    Button acceptButton = Field("acceptButton");
    ViewRef<ClickableText> policyText = Field("policyText");
    Animator animator = Field("animator");
    bool isAccepted = false;
};

} // namespace dishwave::startup
