// The cheer for a finished restaurant, which stays in sight behind it.
#pragma once

#include "framework/interfaces/TaskHelpers.h"
#include "navigation/interfaces/PopupView.h"

namespace dishwave::lobby {

class WorldCompletedPopupView final : public navigation::PopupView {
public:
    // Raised when the closing motion is over.
    Event<> OnContinue;

private:
    void OnCreated() override {
        Listen(continueButton.Clicked(), [this] { TaskHelpers::Run(Continue()); });
    }

    Task<> Continue() {
        co_await PlayClosing();
        OnContinue();
    }

    Button continueButton = Field("continueButton");
};

} // namespace dishwave::lobby
