// The spinner that covers the screen while the game waits for the backend. It turns on game time.
#pragma once

#include "navigation/interfaces/PopupView.h"

namespace dishwave::services {

class NetworkLoadingIndicatorView final : public navigation::PopupView {
public:
    explicit NetworkLoadingIndicatorView(const Clock& clock) : clock(clock) {}

private:
    static constexpr double degreesPerSecond = 180;
    static constexpr double fullTurn = 360;

    void OnUpdate() override {
        spinner.SetRotation(static_cast<float>(std::fmod(clock.GameTime().count() * degreesPerSecond, fullTurn)));
    }

    const Clock& clock;
    Transform spinner = Field("spinner");
};

} // namespace dishwave::services
