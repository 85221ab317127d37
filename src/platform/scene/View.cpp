/*
 * Ties a view to its scene object during construction and reaches the object's fields and stage
 * through it.
 */
#include "platform/scene/View.h"

#include "platform/di/TypeName.h"
#include "platform/scene/qt/QuickStage.h"

namespace dishwave::inline platform {

// Runs before the members of derived views are initialised, so their initialisers can already call
// Field.
View::View() : object(ViewKeeper::TakeObjectOfNewView()) {}

FieldValue View::Field(const char* name) const {
    return ReadField(object.GetNode(), name);
}

Stage& View::GetStage() const {
    return object.GetNode().stage;
}

View* detail::ViewOn(const Transform& object) {
    return object.GetNode().view.get();
}

void detail::RefuseView(const Transform& object, const std::type_info& wanted) {
    object.GetNode().Refuse("carries no " + ShortTypeName(wanted));
}

} // namespace dishwave::inline platform
