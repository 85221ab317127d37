// Shows one spinner for as long as any request for it is open, on the layer of the request that came first.
#pragma once

#include "navigation/interfaces/IPopupsViewsSpawner.h"
#include "player/interfaces/IAnalytics.h"
#include "services/common/NetworkLoadingIndicatorView.h"
#include "services/interfaces/INetworkLoadingIndicator.h"

namespace dishwave::services {

class NetworkLoadingIndicatorPresenter final : public INetworkLoadingIndicator, public FlowOwner {
public:
    NetworkLoadingIndicatorPresenter(navigation::IPopupsViewsSpawner& spawner, player::IAnalytics& analytics,
                                     const Clock& clock)
        : spawner(spawner), analytics(analytics), clock(clock) {}

    CompletionSource<> RequestLoadingShowing(std::string_view newLoadingReason,
                                             navigation::PopupLayer popupLayer) override;

private:
    Task<> ShowWhileRequested(navigation::PopupLayer popupLayer);

    navigation::IPopupsViewsSpawner& spawner;
    player::IAnalytics& analytics;
    const Clock& clock;
    // Only their tasks are kept, so that a source which its caller drops counts as finished.
    std::vector<Task<>> sources;
    std::optional<Task<>> showing;
};

} // namespace dishwave::services
