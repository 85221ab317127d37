/*
 * Reports the error once the popup has spawned, shows the message passed with the route, if any,
 * and wires the buttons. Support opens a mail and leaves the popup up; OK and close both end it.
 */
#include "services/errors/ErrorPopupPresenter.h"

#include "player/interfaces/IAnalytics.h"
#include "services/interfaces/ErrorTypes.h"

namespace dishwave::services {

void ErrorPopupPresenter::AfterSpawn() {
    using namespace player;
    analytics->SendEvent(AnalyticEventNames::ErrorHappened, AnalyticParametersNames::ErrorType,
                         ToString(ErrorTypes::oops));

    // Without a message the label keeps the text it already has.
    if (const auto message = GetRouteParameter<std::string>(navigation::NavigationParams::Message); !message.empty()) {
        popupView->SetMessage(message);
    }
    Listen(popupView->OnSupportPressed, [this] {
        supportMail.Compose();
        audioManager->PlaySound(audio::AudioNames::GeneralTap);
        analytics->SendEvent(AnalyticEventNames::SupportPressed, AnalyticParametersNames::Place, CurrentWindowName());
    });
    // The event carries the button's name, which this handler leaves aside.
    Listen(popupView->OnClosePressed, [this] {
        audioManager->PlaySound(audio::AudioNames::GeneralTap);
        Close(false);
    });
}

} // namespace dishwave::services
