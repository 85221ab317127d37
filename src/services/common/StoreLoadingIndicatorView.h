// A picture that fills up again and again, in the place of something that is still on its way.
#pragma once

#include "platform/scene/View.h"

namespace dishwave::services {

class StoreLoadingIndicatorView final : public View {
    static constexpr Seconds fillTime = 0.5s;

    void OnStarted() override {
        const auto fill = [this](float amount) { loadingImage.SetFillAmount(amount); };
        fill(0);
        Animate().Value(0, 1, fillTime, fill).Ease(Easing::Linear).Loop();
    }

    Image loadingImage = Field("loadingImage");
};

} // namespace dishwave::services
