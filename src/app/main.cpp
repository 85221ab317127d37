/*
 * Runs the game from the command line: arguments are parsed first, then either help or version is
 * printed, or Play builds the frame loop, window host and application and hands control to the
 * host. Errors while playing reach stderr and a window, while errors in the arguments reach stderr
 * only; both end with a failure code.
 */
#include "app/CommandLine.h"
#include "platform/host/Allocator.h"
#include "platform/host/WindowHost.h"

#include <fmt/core.h>

#include <random>

namespace {

using namespace dishwave;

constexpr auto usage = R"(Usage: dishwave [OPTIONS] [LINK]

Swipe ingredient cards to cook your visitors' orders.

  --data-dir FOLDER   keep progress there instead of in $XDG_DATA_HOME/dishwave
  --backend URL       use the hosted backend at that address instead of the local one
  --help              show this text
  --version           show the version
  LINK                a launch link, beginning with dishwave://
)";

void Play(const app::CommandLine& commandLine) {
    // An option that was not given yields an empty path, which selects the default folder below.
    const std::filesystem::path dataFolder = commandLine.Value("--data-dir");
    const app::ApplicationOptions options{
        .folders = {.assets = ShippedAssets(), .data = dataFolder.empty() ? DefaultDataFolder() : dataFolder},
        .launch = commandLine.GetLaunch(),
        .seed = std::random_device()(),
    };
    // The application holds references to the loop and to the host's stage, so it is declared last
    // and destroyed first.
    FrameLoop loop;
    WindowHost host(loop, options.folders.assets);
    app::Application application(loop, host.GetStage(), host.GetFrameRate(), options);
    host.Run([&] { application.Start(); });
}

} // namespace

int main(int argc, char** argv) {
    // This comes before parsing because it may start the program anew with the same arguments.
    UseGameAllocator(argv);
    try {
        const app::CommandLine commandLine(std::span(argv, argc));
        if (commandLine.Has("--help")) {
            fmt::print("{}", usage);
        } else if (commandLine.Has("--version")) {
            fmt::print("Dishwave {}\n", app::Version());
        } else {
            try {
                Play(commandLine);
            } catch (const std::exception& error) {
                // Said in a window too, for a player who started the game from a menu.
                fmt::print(stderr, "{}\n", error.what());
                ShowRefusal(error.what());
                return EXIT_FAILURE;
            }
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
