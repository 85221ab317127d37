// The base of every popup's view. Its template's root is the kit's Popup, which springs in by itself.
#pragma once

#include "platform/scene/View.h"

namespace dishwave::navigation {

class PopupView : public View {
public:
    // Ends when the popup has finished springing in.
    Task<> WaitUntilShown();
    // Plays the closing motion, once, and ends with it. Meanwhile the popup's buttons are dead.
    Task<> PlayClosing();
    // Lets touches through at once, and destroys the popup as soon as its closing motion is over.
    void Dismiss();

protected:
    Animator popupAnimator = Field("popupAnimator");

private:
    Task<> FadeAway();
};

} // namespace dishwave::navigation
