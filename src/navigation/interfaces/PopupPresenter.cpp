/*
 * Adds a view and sounds to the presenter's life. AfterInit spawns the view and hands it to the
 * subclass through Adopt; OnClose dismisses it. A close may arrive at any wait in between, so
 * spawnedView stays empty until the view shows.
 */
#include "navigation/interfaces/PopupPresenter.h"

#include "platform/di/Container.h"

namespace dishwave::navigation {

void PopupPresenterBase::InjectServices(Container& container) {
    NavigationRoutePresenter::InjectServices(container);
    audioManager = &container.Resolve<audio::IAudioManager>();
    popupsViewsSpawner = &container.Resolve<IPopupsViewsSpawner>();
}

Task<> PopupPresenterBase::AfterInit() {
    co_await NavigationRoutePresenter::AfterInit();
    co_await BeforeSpawn();
    // BeforeSpawn may have waited, and the popup may have been closed meanwhile; no view must be
    // made then.
    if (IsClosing()) {
        co_return;
    }
    IPopupsViewsSpawner::Launched prepare;
    if (PreparesView()) {
        // Until it shows, a close finds no view to dismiss, as when the popup is closed while it is being made.
        prepare = [this](const Transform& view) {
            Adopt(view, false);
            // Runs even if PrepareView throws, so the subclass never keeps a view that has not
            // shown.
            const Finally forget([this] { Adopt({}, false); });
            PrepareView();
        };
    }
    spawnedView = co_await popupsViewsSpawner->InstantiatePopupAtTop<PopupView>(PopupViewPrefabKey(), popupLayer,
                                                                                WhileOpen(), std::move(prepare));
    // Comes before AfterSpawn, which listens to the view set here.
    Adopt(spawnedView, true);
    AfterSpawn();
    audioManager->PlaySound(OpeningSoundName());
}

Task<> PopupPresenterBase::BeforeClose() {
    audioManager->PlaySound(audio::AudioNames::GeneralPopupClose);
    co_return;
}

Task<> PopupPresenterBase::OnClose() {
    if (spawnedView) {
        spawnedView->Dismiss();
        // GetPreviousWindow gives the only window's own path when there is no other, so equal
        // names mean there is no window to return to, and no event is sent.
        if (CurrentWindowName() != PreviousWindowName()) {
            SendWidowChangedAnalyticsEvent(false);
        }
    }
    co_return;
}

} // namespace dishwave::navigation
