// Clears the stage: at the launch, and when a tester resets the profile.
#pragma once

#include "navigation/interfaces/NavigationRoutePresenter.h"
#include "platform/scene/Stage.h"

namespace dishwave::services {

class EmptySceneNavigatinWorker final : public navigation::NavigationRoutePresenter {
public:
    explicit EmptySceneNavigatinWorker(Stage& stage) : stage(stage) {}

private:
    Task<> AfterInit() override {
        co_await NavigationRoutePresenter::AfterInit();
        co_await stage.LoadScene("Empty");
    }

    Stage& stage;
};

} // namespace dishwave::services
