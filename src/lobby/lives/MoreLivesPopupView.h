// Shows the lives that are left, the time to the next one, and the price of a refill.
#pragma once

#include "framework/interfaces/MiscellaneousHelpers.h"
#include "framework/interfaces/TimestampHelper.h"
#include "lobby/lives/Lives.h"
#include "navigation/interfaces/PopupView.h"

namespace dishwave::lobby {

using MoreLivesViewEntity = LivesState;

// The state may be set again and again while the popup is open, whereas the price is set apart
// from it, as it comes from the settings. Taps are only passed on as events; the presenter decides
// what they do.
class MoreLivesPopupView final : public navigation::PopupView {
public:
    // The timer keeps a reference to the clock, so the clock must outlive this view.
    explicit MoreLivesPopupView(const player::IUnbiasedTime& unbiasedTime)
        : timer(Field("timerText"), unbiasedTime, TimestampHelper::ToUiString) {}

    Event<> OnCloseButtonClicked;
    Event<> OnBuyButtonClicked;

    void SetViewEntity(const MoreLivesViewEntity& viewEntity) {
        heartsAmount.SetText(std::to_string(viewEntity.lives));
        // An empty time makes the timer read "Full". That happens when no life is missing, and
        // also when the next one is due within a second.
        timer.Show(viewEntity.nextLifeRechargeTime);
    }

    void SetFullLivesPrice(int price) const {
        fullLivesPrice.SetText("Refill <sprite index=0>  " + MiscellaneousHelpers::FormatWholeNumber(price));
    }

private:
    void OnCreated() override {
        Forward(closeButton.Clicked(), OnCloseButtonClicked);
        Forward(buyButton.Clicked(), OnBuyButtonClicked);
    }

    Button closeButton = Field("closeButton");
    Button buyButton = Field("buyButton");
    Label heartsAmount = Field("heartsAmount");
    Label fullLivesPrice = Field("fullLivesPrice");
    LivesTimer timer;
};

} // namespace dishwave::lobby
