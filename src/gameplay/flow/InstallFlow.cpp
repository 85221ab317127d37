#include "gameplay/flow/InstallFlow.h"

#include "gameplay/flow/curtain/LevelLoadingPopupPresenter.h"
#include "navigation/interfaces/BindRoute.h"
#include "platform/scene/BindViews.h"

namespace dishwave::gameplay {

void InstallFlow(Container& root, Container& module) {
    using namespace navigation;

    BindRoute<LevelLoadingPopupPresenter>(root, module, NavigationRoutes::LevelLoadingPopup);
    BindViews<LevelLoadingPopupView>(root);
}

} // namespace dishwave::gameplay
