#pragma once

#include "platform/scene/Transform.h"

#include <typeinfo>

namespace dishwave::inline platform {

class View;

namespace detail {
// The view that an object carries, if any.
View* ViewOn(const Transform& object);
[[noreturn]] void RefuseView(const Transform& object, const std::type_info& wanted);
} // namespace detail

// A weak handle to a view. The arrow reaches the view, the dot its scene object:
// `card->ShowFrontSide(); card.SetActive(true);`
template <class T>
class ViewRef : public Transform {
public:
    ViewRef() = default;
    explicit ViewRef(Transform object) : Transform(std::move(object)) {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    ViewRef(const ViewRef<Derived>& derived) : Transform(derived) {}

    T& operator*() const {
        if (T* view = dynamic_cast<T*>(detail::ViewOn(*this))) {
            return *view;
        }
        detail::RefuseView(*this, typeid(T));
    }
    T* operator->() const { return &**this; }

    // Empty unless the view is of that kind.
    template <class Other>
    [[nodiscard]] ViewRef<Other> As() const {
        return Exists() && dynamic_cast<Other*>(detail::ViewOn(*this)) ? ViewRef<Other>(Transform(*this))
                                                                       : ViewRef<Other>();
    }
};

} // namespace dishwave::inline platform
