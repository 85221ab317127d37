// Loads the lobby's scene, and makes the views that the catalogue names: worlds, furnishings and visitors.
#pragma once

#include "navigation/interfaces/NavigationParams.h"
#include "platform/scene/Stage.h"
#include "platform/tasks/Waits.h"

#include <algorithm>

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

    // Ends once they are read, side by side, off the frame: reading a template for the first time is as slow as
    // making it.
    Task<> ReadAhead(std::vector<std::string> paths) {
        std::vector<Task<>> reads;
        for (std::string& path : paths) {
            reads.push_back(Read(std::move(path)));
        }
        co_await WhenAll(std::move(reads));
    }

    // Makes an object over frames, so that the Create that asks for it next, under that parent, takes it at once. A
    // restaurant is too big to be made within a frame.
    Task<> MakeAhead(std::string path, Transform parent) {
        const Template source = co_await stage.ReadTemplate(path);
        const Transform made = co_await source.Make(parent, {}, Template::sceneFrames);
        std::erase_if(madeAhead, [](const MadeAhead& ready) { return !ready.object.Exists(); });
        madeAhead.push_back({std::move(path), std::move(parent), made});
    }

    Transform Create(const std::string& path, const Transform& parent) {
        const auto ready = std::ranges::find_if(madeAhead, [&](const MadeAhead& ready) {
            return ready.path == path && ready.parent == parent && ready.object.Exists();
        });
        if (ready != madeAhead.end()) {
            const Transform made = ready->object;
            madeAhead.erase(ready);
            return made;
        }
        return stage.LoadTemplate(path).Instantiate(parent);
    }

    template <class T>
    ViewRef<T> Create(const std::string& path, const Transform& parent) {
        return ViewRef<T>(Create(path, parent));
    }

private:
    struct MadeAhead {
        std::string path;
        Transform parent;
        Transform object;
    };

    Task<> Read(std::string path) { co_await stage.ReadTemplate(std::move(path)); }

    Stage& stage;
    std::vector<MadeAhead> madeAhead;
};

} // namespace dishwave::lobby
