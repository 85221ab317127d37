#pragma once

#include "navigation/interfaces/Route.h"

namespace dishwave::startup {

// The loader stays above everything that the start-up opens beneath it.
inline navigation::NavigateRequest LoaderRequest() {
    return {.popupLayer = navigation::PopupLayer::Top, .dontDestroyOnSceneLoad = true};
}

} // namespace dishwave::startup
