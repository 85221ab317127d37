/*
 * Each request adds a task to a shared list and hands its source to the caller. One flow shows the
 * popup, waits until the list is finished, then removes the popup and reports how long it was up.
 */
#include "services/common/NetworkLoadingIndicatorPresenter.h"

#include "player/interfaces/AnalyticNamesOld.h"

#include <algorithm>

namespace dishwave::services {

CompletionSource<> NetworkLoadingIndicatorPresenter::RequestLoadingShowing(std::string_view /*newLoadingReason*/,
                                                                           navigation::PopupLayer popupLayer) {
    CompletionSource<> source;
    // Has to come before ShowWhileRequested: an empty list counts as all done, and the popup would
    // have nothing to wait for.
    sources.push_back(source.GetTask());
    if (!showing || showing->IsDone()) {
        showing = ShowWhileRequested(popupLayer);
    }
    return source;
}

Task<> NetworkLoadingIndicatorPresenter::ShowWhileRequested(navigation::PopupLayer popupLayer) {
    const UtcTime loaderStartTime = clock.UtcNow();
    const auto popupView = spawner.InstantiatePopupAtOnce<NetworkLoadingIndicatorView>(
        "NetworkLoadingIndicator/NetworkLoadingIndicatorPopup", popupLayer);

    co_await WaitUntil([this] { return std::ranges::all_of(sources, &Task<>::IsDone); });
    // Finished tasks are dropped, so the next showing starts from an empty list.
    sources.clear();
    popupView.Destroy();

    const Seconds duration = clock.UtcNow() - loaderStartTime;
    analytics.SendEventOld(player::AnalyticEventNamesOld::MiniLoaderShown,
                           {{player::AnalyticAdditionalParametersNames::DurationSeconds, duration.count()}});
}

} // namespace dishwave::services
