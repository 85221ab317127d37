// The base of a popup's presenter. It spawns the view from its template, plays the opening and closing sounds, and
// takes the view away again. With a second parameter, the view is given GetViewEntity() before AfterSpawn.
#pragma once

#include "audio/interfaces/IAudioManager.h"
#include "navigation/interfaces/IPopupsViewsSpawner.h"
#include "navigation/interfaces/NavigationRoutePresenter.h"
#include "navigation/interfaces/PopupView.h"

namespace dishwave::navigation {

class PopupPresenterBase : public NavigationRoutePresenter {
public:
    void InjectServices(Container& container) override;

protected:
    [[nodiscard]] virtual std::string PopupViewPrefabKey() const = 0;
    [[nodiscard]] virtual std::string OpeningSoundName() const { return audio::AudioNames::GeneralPopupOpen; }
    virtual Task<> BeforeSpawn() { co_return; }
    // The place to listen to the view.
    virtual void AfterSpawn() {}

    Task<> AfterInit() override;
    Task<> BeforeClose() override;
    Task<> OnClose() override;

    audio::IAudioManager* audioManager = nullptr;

private:
    virtual void Adopt(const Transform& spawned) = 0;

    IPopupsViewsSpawner* popupsViewsSpawner = nullptr;
    ViewRef<PopupView> spawnedView;
};

template <class TView, class TEntity = void>
class PopupPresenter : public PopupPresenter<TView> {
protected:
    [[nodiscard]] virtual TEntity GetViewEntity() = 0;

private:
    void Adopt(const Transform& spawned) final {
        this->popupView = ViewRef<TView>(spawned);
        this->popupView->SetViewEntity(GetViewEntity());
    }
};

template <class TView>
class PopupPresenter<TView, void> : public PopupPresenterBase {
protected:
    ViewRef<TView> popupView;

private:
    void Adopt(const Transform& spawned) override { popupView = ViewRef<TView>(spawned); }
};

} // namespace dishwave::navigation
