/*
 * Reports the error once the popup has spawned, then serves its two buttons. A retry makes one
 * connection check under the spinner, and either closes the popup with true or enables the button
 * again.
 */
#include "services/errors/ConnectionErrorPopupPresenter.h"

#include "framework/interfaces/TaskHelpers.h"
#include "player/interfaces/AnalyticNamesOld.h"
#include "player/interfaces/IAnalytics.h"
#include "services/interfaces/ErrorTypes.h"

namespace dishwave::services {

using namespace player;

namespace {
// So that the player sees the attempt being made, however quickly it fails.
constexpr auto retryPause = 1s;
} // namespace

void ConnectionErrorPopupPresenter::AfterSpawn() {
    analytics->SendEvent(AnalyticEventNames::ErrorHappened, AnalyticParametersNames::ErrorType,
                         ToString(ErrorTypes::reconnect));

    Listen(popupView->OnRetryPressed, [this] { TaskHelpers::Run(RetryConnection(WhileOpen())); });
    Listen(popupView->OnClosePressed, [this] {
        // During a retry the close button does nothing, so the outcome of the check decides the
        // answer.
        if (!isRetrying) {
            Close(false);
        }
    });
}

Task<> ConnectionErrorPopupPresenter::RetryConnection(EndsWith /*whileOpen*/) {
    SetRetrying(true);
    // Held in a local, so the spinner also goes if this flow ends before SetResult.
    const auto spinner =
        indicator.RequestLoadingShowing(MiniLoaderReasons::InternetReconnection, navigation::PopupLayer::Top);
    const bool reconnectionResult = co_await connectionChecker.CheckInternetConnection();
    // Added to the time of the check: one that takes 0.2 s keeps the spinner up for about 1.2 s.
    co_await Delay(retryPause);
    spinner.SetResult();

    analytics->SendEventOld(AnalyticEventNamesOld::Reconnect,
                            {{AnalyticAdditionalParametersNames::CurrentWindow, CurrentWindowName()},
                             {AnalyticAdditionalParametersNames::ReconnectionResult, reconnectionResult}});
    if (reconnectionResult) {
        Close(true);
    } else {
        SetRetrying(false);
    }
}

// Flag and button change together, so neither a second retry nor a close can come in between.
void ConnectionErrorPopupPresenter::SetRetrying(bool isNowRetrying) {
    isRetrying = isNowRetrying;
    popupView->SetRetryButtonInteractability(!isRetrying);
}

} // namespace dishwave::services
