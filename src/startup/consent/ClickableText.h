// A text whose links open in the browser. A link's id is its address.
#pragma once

#include "platform/device/IShell.h"
#include "platform/scene/View.h"

namespace dishwave::startup {

class ClickableText final : public View {
public:
    explicit ClickableText(IShell& shell) : shell(shell) {}

    // True for the text's first link.
    Event<bool> OnTextClicked;

private:
    void OnCreated() override {
        Listen(text.LinkClicked(), [this](int index, const std::string& address) {
            shell.OpenUrl(address);
            OnTextClicked(index == 0);
        });
    }

    IShell& shell;
    Label text = Field("text");
};

} // namespace dishwave::startup
