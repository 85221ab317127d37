// The loading screen at the start, whose bar and percentage grow as the player's data arrives.
#pragma once

#include "navigation/interfaces/PopupView.h"

namespace dishwave::startup {

class LobbyLoaderPopupView final : public navigation::PopupView {
public:
    void SetProgressBarValue(float value) const {
        constexpr float percent = 100;
        progressBar.SetValue(value);
        progressText.SetText(std::to_string(static_cast<int>(progressBar.Value() * percent)) + "%");
    }

private:
    Slider progressBar = Field("progressBar");
    Label progressText = Field("progressText");
};

} // namespace dishwave::startup
