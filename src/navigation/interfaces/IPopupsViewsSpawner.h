#pragma once

#include "navigation/interfaces/Route.h"
#include "platform/scene/Template.h"
#include "platform/tasks/Task.h"

#include <functional>

namespace dishwave::navigation {

// Puts a popup's view on top of its layer, where it outlives scenes until somebody destroys it. The view is made over
// a few frames and appears whole; meanwhile no touch reaches what it will cover. A spawn whose token is cancelled
// ends cancelled and leaves nothing behind.
class IPopupsViewsSpawner {
public:
    // Given the view, with its views started, a couple of frames before it shows and while it is still out of sight,
    // so that what is made in it then is drawn by the time that it shows.
    using Launched = std::function<void(const Transform& view)>;

    virtual ~IPopupsViewsSpawner() = default;

    template <class T>
    Task<ViewRef<T>> InstantiatePopupAtTop(std::string popupPrefabPath, PopupLayer popupLayer,
                                           EndsWith whileWanted = {}, Launched launched = {}) {
        co_return ViewRef<T>(
            co_await Spawn(std::move(popupPrefabPath), popupLayer, std::move(whileWanted), std::move(launched)));
    }

    // In the frame that asks, for what must take touches at once and is small enough to: the spinner of a request. It
    // shows in the next frame; until then the layer's shield takes its touches.
    template <class T>
    ViewRef<T> InstantiatePopupAtOnce(const std::string& popupPrefabPath, PopupLayer popupLayer) {
        return ViewRef<T>(SpawnAtOnce(popupPrefabPath, popupLayer));
    }

private:
    virtual Transform SpawnAtOnce(const std::string& popupPrefabPath, PopupLayer popupLayer) = 0;
    virtual Task<Transform> Spawn(std::string popupPrefabPath, PopupLayer popupLayer, EndsWith whileWanted,
                                  Launched launched) = 0;
};

} // namespace dishwave::navigation
