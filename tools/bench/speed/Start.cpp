#include "app/CommandLine.h"
#include "bench/speed/Measures.h"
#include "driver/Script.h"
#include "navigation/interfaces/INavigation.h"
#include "platform/host/Allocator.h"
#include "platform/host/WindowHost.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <string_view>
#include <thread>
#include <utility>

namespace dishwave::bench {
namespace {

constexpr int runs = 5;
constexpr Seconds timeToReachLobby = 8s;
// Once the lobby has opened, by when whatever it starts with has settled; and how long a popup takes to open.
constexpr Seconds lobbySettling = 3s;
constexpr Seconds popupOpening = 1s;

// What this program set for its own headless game, which the programs that it starts would otherwise inherit: with
// the offscreen platform, the windows measured here would be no windows at all.
constexpr std::string_view asFromAShell =
    "env -u QT_QPA_PLATFORM -u QT_QUICK_BACKEND -u QSG_RENDER_LOOP -u QML_DISABLE_DISK_CACHE";

// A program that runs for as long as this lives, and whose lines can be read.
class Child {
public:
    explicit Child(const std::string& command)
        : command(command),
          output(popen(fmt::format("echo $$; exec {} {} 2>/dev/null", asFromAShell, command).c_str(), "r"), pclose),
          process(std::stoi(ReadLine())) {}
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() { kill(process, SIGTERM); }

    std::string ReadLine() {
        std::array<char, 256> line{};
        if (std::fgets(line.data(), line.size(), output.get()) == nullptr) {
            throw std::runtime_error(command + " ended early.");
        }
        return line.data();
    }

    [[nodiscard]] double Memory() const { return ResidentMegabytes(std::to_string(process)); }

private:
    std::string command;
    std::unique_ptr<FILE, int (*)(FILE*)> output;
    int process;
};

// The medians, in milliseconds, for two programs that print a line when they have drawn. They take turns, so that the
// machine's drift touches both alike.
std::pair<double, double> FirstFramesOf(const std::string& first, const std::string& second) {
    std::array<std::vector<double>, 2> times;
    for (int run = 0; run < runs; ++run) {
        for (std::size_t which = 0; which < times.size(); ++which) {
            const auto begin = Stopwatch::now();
            Child child(which == 0 ? first : second);
            child.ReadLine();
            times.at(which).push_back(Milliseconds(Stopwatch::now() - begin).count());
        }
    }
    return {Percentile(times[0], 0.5), Percentile(times[1], 0.5)};
}

double RestingMemoryOf(const std::string& command) {
    const Child child(command);
    std::this_thread::sleep_for(timeToReachLobby);
    return child.Memory();
}

// The longest frame, from the start of its tick to its drawing on screen, while the store opens for the first time. A
// drawing with no tick of its own, such as one that shows what the painters have just finished, counts from the
// drawing before it.
Task<> OpenStoreAtRest(navigation::INavigation* navigation, WindowHost* host, FrameLoop* loop) {
    co_await Delay(lobbySettling);
    double longest = 0;
    Stopwatch::time_point frameStart = Stopwatch::now();
    const Subscription ticks = loop->Starting.Subscribe([&] { frameStart = Stopwatch::now(); });
    const Subscription drawn = host->FrameDrawn.Subscribe([&] {
        const Stopwatch::time_point now = Stopwatch::now();
        longest = std::max(longest, Milliseconds(now - std::exchange(frameStart, now)).count());
    });
    co_await navigation->Navigate(navigation::NavigationRoutes::StorePopup);
    co_await Delay(popupOpening);
    fmt::print("{}\n", longest);
    std::fflush(stdout);
    host->Quit();
}

} // namespace

void RunWindowedGame(const std::filesystem::path& dataFolder, bool opensStore) {
    const app::ApplicationOptions options{{ShippedAssets(), dataFolder}, {.version = app::Version()}};
    FrameLoop loop;
    WindowHost host(loop, options.folders.assets);
    app::Application application(loop, host.GetStage(), host.GetFrameRate(), options);
    Subscription firstFrame = host.FrameDrawn.Subscribe([&] {
        std::puts("first frame");
        std::fflush(stdout);
        firstFrame.Reset();
    });
    auto& navigation = application.Root().Resolve<navigation::INavigation>();
    std::optional<Task<>> opening;
    const Subscription lobby = navigation.OnOpenWindowHandler.Subscribe([&](navigation::Route route) {
        if (opensStore && route == navigation::NavigationRoutes::LobbyScene && !opening) {
            opening = OpenStoreAtRest(&navigation, &host, &loop);
        }
    });
    host.Run([&] { application.Start(); });
}

void MeasureStart() {
    const driver::TemporaryFolder data;
    {
        driver::Driver game({.dataFolder = data.Path()});
        driver::RunScript(game, "campaign 1\nwait 2");
    }
    const std::filesystem::path bin = std::filesystem::canonical("/proc/self/exe").parent_path();
    Child display("Xvfb -displayfd 1 -noreset -screen 0 1280x1280x24");
    const int displayNumber = std::stoi(display.ReadLine());
    for (const auto& [renderer, setting] : {std::pair("Software renderer", "software"), {"OpenGL", "rhi"}}) {
        const auto on = fmt::format("DISPLAY=:{} ALSOFT_DRIVERS=null QT_QUICK_BACKEND={}", displayNumber, setting);
        const auto program = [&](const char* name) { return fmt::format("{} '{}'", on, (bin / name).string()); };
        const auto withData = fmt::format(" '{}'", data.Path().string());

        // With the allocator's setting given, as the game's launcher gives it, so that this program does not start
        // itself again for it.
        const auto [emptyStart, gameStart] = FirstFramesOf(
            program("empty-window"),
            fmt::format("GLIBC_TUNABLES={} {} --windowed{}", gameAllocatorTunables, program("bench-speed"), withData));
        Report(fmt::format("{}: first frame of an empty window", renderer), emptyStart, "ms");
        Report("  of the game", gameStart, "ms");
        Report("  ratio", gameStart / emptyStart, "times", "1.5");

        // The game itself, since this program also carries the driver.
        const double emptyMemory = RestingMemoryOf(program("empty-window"));
        const double gameMemory = RestingMemoryOf(program("dishwave") + " --data-dir" + withData);
        Report(fmt::format("{}: memory of an empty window", renderer), emptyMemory, "MB");
        Report("  of the lobby, with sound", gameMemory, "MB");
        Report("  ratio", gameMemory / emptyMemory, "times", "2");

        std::vector<double> openings;
        for (int run = 0; run < runs; ++run) {
            Child game(program("bench-speed") + " --windowed-store" + withData);
            game.ReadLine();
            openings.push_back(std::stod(game.ReadLine()));
        }
        Report(fmt::format("{}: the store's first opening, longest frame", renderer), Percentile(openings, 0.5), "ms",
               "20");
    }
}

} // namespace dishwave::bench
