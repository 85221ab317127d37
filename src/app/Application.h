// The whole game, put together on a host's stage. It holds the data folder for as long as it lives.
#pragma once

#include "platform/InstallServices.h"
#include "platform/device/DataFolder.h"
#include "platform/device/Folders.h"
#include "platform/device/Launch.h"
#include "platform/di/Container.h"
#include "platform/host/FrameRate.h"
#include "platform/scene/Stage.h"
#include "platform/tasks/FrameLoop.h"
#include "platform/tasks/Random.h"

namespace dishwave::app {

struct ApplicationOptions {
    Folders folders;
    Launch launch;
    std::uint64_t seed = 0;
    Host host = Host::Window;
};

class Application {
public:
    Application(FrameLoop& loop, Stage& stage, FrameRate& frameRate, const ApplicationOptions& options);
    // Stops the frame loop for good.
    ~Application();

    // Brings the eager services to life; the consent gate takes it from there.
    void Start() { root.Start(); }

    [[nodiscard]] Container& Root() { return root; }

private:
    FrameLoop& loop;
    Stage& stage;
    DataFolderLock lock;
    Random random;
    Container root;
};

} // namespace dishwave::app
