/*
 * Opens windows by route, keeps track of them and passes their responses to whoever waits. A
 * window enters spawnedPresenters when its presenter is made, and history only once it has opened.
 * Closing is reported through Closed, which takes it out of both lists and answers the waiting
 * callers.
 */
#include "navigation/Navigation.h"

#include "framework/interfaces/TaskHelpers.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"

#include <algorithm>

namespace dishwave::navigation {
namespace {

// Lets the closed windows leave the stage before a scene's presenter opens.
constexpr Seconds sceneChangePause = 3ms;

} // namespace

Navigation::Navigation(Container& container, IAssetProvider& assetProvider, FrameLoop& loop)
    : container(container), assetProvider(assetProvider) {
    // Presenters go before the services that they were given, some of which are younger than navigation.
    stopping = loop.Stopped.Subscribe([this] {
        history.clear();
        spawnedPresenters.clear();
    });
}

Task<> Navigation::Navigate(Route route, NavigateRequest request) {
    // The answer is dropped, so the caller learns only that the opening has ended, not what the
    // window responds.
    return Request(route, std::move(request), Answer());
}

// The opening runs on its own, and the returned task ends with the answer, normally when the
// window closes. Copies of an Answer share one result.
Task<std::any> Navigation::NavigateForResponse(Route route, NavigateRequest request) {
    const Answer answer;
    TaskHelpers::Run(Request(route, std::move(request), answer));
    return answer.GetTask();
}

Task<> Navigation::Request(Route route, NavigateRequest request, Answer answer) {
    if (route.entityType == NavigationEntityType::Scene) {
        // Comes before the search below, so that a scene does not count as open because of a
        // window that is closed here.
        CloseAll();
        co_await Delay(sceneChangePause);
    }
    const auto open = std::ranges::find(spawnedPresenters, route, &Window::route);
    if (open != spawnedPresenters.end()) {
        Log::Error("{} already was opened! New spawning skipped.", route.ToString());
        (*open)->waiting.push_back(answer);
    } else if (const auto window = Spawn(route, std::move(request))) {
        // Added before Open, because the window may close while it is still opening, and Closed
        // answers only those in this list.
        window->waiting.push_back(answer);
        co_await Open(window);
    } else {
        // Without this empty answer, a caller of NavigateForResponse would wait for good on a
        // window that was never made.
        answer.SetResult(std::any());
    }
}

// Returns null when the route has no presenter or making one throws. Otherwise the window is
// listed at once, so a second request for the route finds it while it is still opening.
std::shared_ptr<Navigation::Window> Navigation::Spawn(Route route, NavigateRequest request) {
    if (!container.Has<INavigationRoutePresenter>(route.ToString())) {
        Log::Error("Route worker not found for route {}", route.ToString());
        return nullptr;
    }
    try {
        auto presenter = container.ResolveShared<INavigationRoutePresenter>(route.ToString());
        return spawnedPresenters.emplace_back(
            std::make_shared<Window>(Window{route, std::move(request), std::move(presenter)}));
    } catch (const std::exception& error) {
        Log::Fault("{} cannot be made: {}", route.ToString(), error.what());
        return nullptr;
    }
}

// Holds its own share of the window, which keeps it and its presenter alive if Closed removes them
// from the lists during the wait.
Task<> Navigation::Open(std::shared_ptr<Window> window) {
    const Route route = window->route;
    bool hasOpened = false;
    try {
        RunGuarded([&] { OnOpenWindowHandler(route); });
        co_await window->presenter->Open(route, window->request.parameters, window->request.popupLayer, this);
        hasOpened = true;
    } catch (const std::exception& error) {
        Log::Fault("{} failed to open: {}", route.ToString(), error.what());
    } catch (const Cancelled&) { // NOLINT(bugprone-empty-catch): it was closed while it waited for its view.
    }

    if (!hasOpened) {
        window->presenter->Close();
    } else if (std::ranges::find(spawnedPresenters, window) != spawnedPresenters.end()) {
        Log::Info("#Navigation# {} opened!", route.ToString());
        history.push_back(window);
    }
}

void Navigation::CloseAll() {
    // A popup whose view is still being made has not reached the history yet. It is the newest, and goes first, unmade.
    for (const auto& window : Windows(spawnedPresenters.rbegin(), spawnedPresenters.rend())) {
        if (window->route.entityType == NavigationEntityType::Popup && !window->request.dontDestroyOnSceneLoad &&
            std::ranges::find(history, window) == history.end()) {
            window->presenter->Close();
        }
    }
    for (const auto& window : Windows(history.rbegin(), history.rend())) {
        if (!window->request.dontDestroyOnSceneLoad) {
            window->presenter->Close();
        }
    }
}

void Navigation::Closed(const INavigationRoutePresenter& presenter, std::any callbackResponse) {
    const auto found = std::ranges::find_if(spawnedPresenters,
                                            [&](const auto& window) { return window->presenter.get() == &presenter; });
    if (found == spawnedPresenters.end()) {
        // A second report from the same presenter ends here, so the callers are answered once.
        return;
    }
    // Moved out before its emptied entry is erased. The window is gone from both lists before the
    // handler and the answers run, so code that they start no longer finds it open.
    const std::shared_ptr<Window> window = std::move(*found);
    spawnedPresenters.erase(found);
    std::erase(history, window);

    RunGuarded([&] { OnCloseWindowHandler(window->route); });
    for (const Answer& answer : window->waiting) {
        answer.SetResult(callbackResponse);
    }
    if (window->request.releaseMemory) {
        assetProvider.ReleaseUnusedAssets();
    }
    Log::Info("#Navigation# {} closed!", window->route.ToString());
    // The presenter may be calling from its own code, so its last owner must not let go during
    // this call.
    TaskHelpers::Run(KeepUntilNextFrame(window));
}

Task<> Navigation::KeepUntilNextFrame([[maybe_unused]] std::shared_ptr<Window> window) {
    co_await NextFrame();
}

Route Navigation::GetCurrentWindow() const {
    // The newest window counts even while it is still opening. With none there is an empty route.
    return spawnedPresenters.empty() ? Route() : spawnedPresenters.back()->route;
}

std::string Navigation::GetPreviousWindow() const {
    const std::size_t count = spawnedPresenters.size();
    // With A and then B open this gives A. With A alone it gives A itself, and with none the empty
    // route's path.
    return std::string(count < 2 ? GetCurrentWindow().path : spawnedPresenters[count - 2]->route.path);
}

} // namespace dishwave::navigation
