// Two lots of one booster, side by side, each with its price.
#pragma once

#include "catalogue/interfaces/Items.h"
#include "navigation/interfaces/PopupView.h"

namespace dishwave::gameplay {

class PurchaseBoosterPopupView final : public navigation::PopupView {
public:
    Event<catalogue::AmountForPrice> OnBuy;
    Event<> OnClose;

    // The lots are the booster's first two prices. Without them it throws, and shows nothing.
    void SetLots(const catalogue::Booster& booster, const Template& boosterButton);

private:
    struct Lot {
        Transform root;
        Label price;
        Button button;
    };

    void OnCreated() override { Forward(closeButton.Clicked(), OnClose); }

    Button closeButton = Field("closeButton");
    std::vector<Lot> lots{{Field("lot1Root"), Field("lot1Price"), Field("lot1Button")},
                          {Field("lot2Root"), Field("lot2Price"), Field("lot2Button")}};
};

} // namespace dishwave::gameplay
