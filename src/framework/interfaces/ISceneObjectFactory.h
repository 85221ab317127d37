// Makes scene objects that have no particular parent yet. Where the parent is known, Template::Instantiate does.
#pragma once

#include "platform/scene/Template.h"

namespace dishwave::inline framework {

// A view that shows entities of a kind.
template <class T, class TEntity>
concept IView = requires(T view, TEntity viewEntity) {
    view.ViewObject();
    view.SetViewEntity(viewEntity);
};

class ISceneObjectFactory {
public:
    virtual ~ISceneObjectFactory() = default;

    // The new object outlives scenes, or else goes with the current one.
    virtual Transform CreateFromTemplate(const Template& source, bool dontDestroy = true) = 0;

    template <class T>
    ViewRef<T> CreateFromComponentOnTemplate(const Template& source, bool dontDestroy = true) {
        return ViewRef<T>(CreateFromTemplate(source, dontDestroy));
    }

    template <class T, class TEntity>
        requires IView<T, TEntity>
    ViewRef<T> CreateFromView(const Template& source, const TEntity& viewEntity, bool dontDestroy = true) {
        const auto view = CreateFromComponentOnTemplate<T>(source, dontDestroy);
        view->SetViewEntity(viewEntity);
        return view;
    }
};

} // namespace dishwave::inline framework
