// The curtain itself: it comes down as soon as it exists, and goes up again when it is told to.
#pragma once

#include "navigation/interfaces/PopupView.h"

namespace dishwave::gameplay {

class LevelLoadingPopupView final : public navigation::PopupView {
public:
    Task<> WaitUntilShut();
    // Ends when the curtain has lifted.
    Task<> PlayCloseAnimation();

private:
    Animator animator = Field("animator");
};

} // namespace dishwave::gameplay
