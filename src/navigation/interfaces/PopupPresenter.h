// The base of a popup's presenter. It spawns the view from its template, plays the opening and closing sounds, and
// takes the view away again. With a second parameter, the view is given GetViewEntity() before AfterSpawn. A presenter
// whose view takes long to fill fills it in PrepareView, out of sight, so that it is drawn by the time that it shows.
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
    // Whether PrepareView is wanted: its views then start two frames before it shows, out of sight.
    [[nodiscard]] virtual bool PreparesView() const { return false; }
    // While the view is still out of sight, for what takes long to make in it and does not move: whatever starts here
    // would start before the popup is seen. The popup may yet close before it shows, and leaves nothing then.
    virtual void PrepareView() {}
    // The place to listen to the view, once it shows.
    virtual void AfterSpawn() {}

    Task<> AfterInit() override;
    Task<> BeforeClose() override;
    Task<> OnClose() override;

    audio::IAudioManager* audioManager = nullptr;

private:
    // The view to work on, or none; one that shows is also given what it shows.
    virtual void Adopt(const Transform& spawned, bool isShown) = 0;

    IPopupsViewsSpawner* popupsViewsSpawner = nullptr;
    ViewRef<PopupView> spawnedView;
};

template <class TView, class TEntity = void>
class PopupPresenter : public PopupPresenter<TView> {
protected:
    [[nodiscard]] virtual TEntity GetViewEntity() = 0;

private:
    void Adopt(const Transform& spawned, bool isShown) final {
        this->popupView = ViewRef<TView>(spawned);
        if (isShown) {
            this->popupView->SetViewEntity(GetViewEntity());
        }
    }
};

template <class TView>
class PopupPresenter<TView, void> : public PopupPresenterBase {
protected:
    ViewRef<TView> popupView;

private:
    void Adopt(const Transform& spawned, bool /*isShown*/) override { popupView = ViewRef<TView>(spawned); }
};

} // namespace dishwave::navigation
