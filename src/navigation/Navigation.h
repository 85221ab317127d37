// Keeps the open windows. Each has a fresh presenter, found in the container under its route.
#pragma once

#include "framework/interfaces/IAssetProvider.h"
#include "navigation/interfaces/INavigation.h"
#include "platform/di/Container.h"
#include "platform/tasks/FrameLoop.h"

namespace dishwave::navigation {

class Navigation final : public INavigation {
public:
    Navigation(Container& container, IAssetProvider& assetProvider, FrameLoop& loop);

    Task<> Navigate(Route route, NavigateRequest request) override;
    [[nodiscard]] Route GetCurrentWindow() const override;
    [[nodiscard]] std::string GetPreviousWindow() const override;
    void Closed(const INavigationRoutePresenter& presenter, std::any callbackResponse) override;

private:
    using Answer = CompletionSource<std::any>;

    struct Window {
        Route route;
        NavigateRequest request;
        std::shared_ptr<INavigationRoutePresenter> presenter;
        std::vector<Answer> waiting;
    };
    using Windows = std::vector<std::shared_ptr<Window>>;

    Task<std::any> NavigateForResponse(Route route, NavigateRequest request) override;
    Task<> Request(Route route, NavigateRequest request, Answer answer);
    std::shared_ptr<Window> Spawn(Route route, NavigateRequest request);
    Task<> Open(std::shared_ptr<Window> window);
    void CloseAll();
    // A presenter may close in the middle of one of its own functions, and go on to use its members.
    static Task<> KeepUntilNextFrame(std::shared_ptr<Window> window);

    Container& container;
    IAssetProvider& assetProvider;
    // From the moment that their presenters are made, oldest first.
    Windows spawnedPresenters;
    // Those that have finished opening, in that order.
    Windows history;
    Subscription stopping;
};

} // namespace dishwave::navigation
