// Loads the lobby's scene, and makes the views that the catalogue names: worlds, furnishings and visitors.
#pragma once

#include "navigation/interfaces/NavigationParams.h"
#include "platform/scene/Stage.h"
#include "platform/tasks/Waits.h"

namespace dishwave::lobby {

class LobbyLoader {
public:
    explicit LobbyLoader(Stage& stage) : stage(stage) {}

    // Ends with the view that the scene carries.
    template <class SceneView>
    Task<ViewRef<SceneView>> LoadScene() {
        co_await stage.LoadScene(navigation::NavigationParams::LobbyScene);
        co_return stage.FindView<SceneView>();
    }

    // Ends a frame after reading them. Reading a template for the first time is as slow as making it, and the two in
    // one frame would stall the loading screen's animation.
    Task<> ReadAhead(std::vector<std::string> paths) {
        for (const std::string& path : paths) {
            stage.LoadTemplate(path);
        }
        co_await NextFrame();
    }

    Transform Create(const std::string& path, const Transform& parent) {
        return stage.LoadTemplate(path).Instantiate(parent);
    }

    template <class T>
    ViewRef<T> Create(const std::string& path, const Transform& parent) {
        return ViewRef<T>(Create(path, parent));
    }

private:
    Stage& stage;
};

} // namespace dishwave::lobby
