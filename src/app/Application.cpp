/*
 * Wires the game into one root container: the loop, stage, frame rate and random source go in
 * first, then services, then modules, and the stage gets its views from that root.
 */
#include "app/Application.h"

#include "app/Installers.h"
#include "platform/scene/View.h"

namespace dishwave::app {

Application::Application(FrameLoop& loop, Stage& stage, FrameRate& frameRate, const ApplicationOptions& options)
    : loop(loop), stage(stage), lock(options.folders.data), random(options.seed) {
    root.BindInstance(loop);
    root.BindInstance(stage);
    root.BindInstance(frameRate);
    root.BindInstance(random);
    InstallServices(root, options.folders, loop.GetClock(), options.launch, options.host);
    InstallModules(root);
    stage.SetViewFactory([this](const std::string& name) { return root.ResolveShared<View>(name); });
}

Application::~Application() {
    // The loop stops before the stage is cleared, while root, a member, still exists.
    loop.Stop();
    stage.Clear();
}

} // namespace dishwave::app
