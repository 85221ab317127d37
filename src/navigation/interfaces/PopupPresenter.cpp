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
    if (IsClosing()) {
        co_return;
    }
    spawnedView =
        co_await popupsViewsSpawner->InstantiatePopupAtTop<PopupView>(PopupViewPrefabKey(), popupLayer, WhileOpen());
    Adopt(spawnedView);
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
        if (CurrentWindowName() != PreviousWindowName()) {
            SendWidowChangedAnalyticsEvent(false);
        }
    }
    co_return;
}

} // namespace dishwave::navigation
