#pragma once

#include "platform/di/Container.h"
#include "platform/di/TypeName.h"
#include "platform/scene/Stage.h"
#include "platform/scene/View.h"

namespace dishwave::inline platform {

// Lets templates name these views, which are then made with the root's services.
template <std::derived_from<View>... Views>
void BindViews(Container& root) {
    (root.Bind<View, Views>(ShortTypeName(typeid(Views))).AsTransient(), ...);
}

} // namespace dishwave::inline platform
