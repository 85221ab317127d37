#pragma once

#include "navigation/interfaces/Route.h"
#include "platform/scene/Template.h"
#include "platform/tasks/Task.h"

namespace dishwave::navigation {

// Puts a popup's view on top of its layer, where it outlives scenes until somebody destroys it.
class IPopupsViewsSpawner {
public:
    virtual ~IPopupsViewsSpawner() = default;

    template <class T>
    Task<ViewRef<T>> InstantiatePopupAtTop(std::string popupPrefabPath, PopupLayer popupLayer) {
        co_return ViewRef<T>(co_await Spawn(std::move(popupPrefabPath), popupLayer));
    }

private:
    virtual Task<Transform> Spawn(std::string popupPrefabPath, PopupLayer popupLayer) = 0;
};

} // namespace dishwave::navigation
