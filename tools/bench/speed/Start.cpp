#include "app/CommandLine.h"
#include "bench/speed/Measures.h"
#include "driver/Script.h"
#include "platform/host/WindowHost.h"
#include "platform/log/Log.h"
#include "platform/tasks/Waits.h"

#include <csignal>
#include <cstdio>

namespace dishwave::bench {
namespace {

constexpr int runs = 7;
constexpr Seconds timeToReachLobby = 5s;

struct Start {
    double firstFrame = 0;
    double memory = 0;
};

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

Task<> SayWhenAtRest() {
    co_await Delay(timeToReachLobby);
    Say("at rest");
}

Start TimeProgram(const std::string& command) {
    const auto begin = Stopwatch::now();
    const std::string shell = "echo $$; QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software ALSOFT_DRIVERS=null exec ";
    const std::unique_ptr<FILE, int (*)(FILE*)> output(popen((shell + command + " 2>/dev/null").c_str(), "r"), pclose);
    const auto readLine = [&] {
        std::array<char, 256> line{};
        if (std::fgets(line.data(), line.size(), output.get()) == nullptr) {
            throw std::runtime_error(command + " ended early.");
        }
        return std::string(line.data());
    };
    const int process = std::stoi(readLine());
    Start start;
    readLine();
    start.firstFrame = Milliseconds(Stopwatch::now() - begin).count();
    readLine();
    start.memory = ResidentMegabytes(std::to_string(process));
    kill(process, SIGKILL);
    return start;
}

Start Median(const std::string& command) {
    std::vector<double> firstFrames;
    std::vector<double> memories;
    for (int run = 0; run < runs; ++run) {
        const Start start = TimeProgram(command);
        firstFrames.push_back(start.firstFrame);
        memories.push_back(start.memory);
    }
    return {Percentile(firstFrames, 0.5), Percentile(memories, 0.5)};
}

} // namespace

void RunWindowedGame(const std::filesystem::path& dataFolder) {
    const app::ApplicationOptions options{{ShippedAssets(), dataFolder}, {.version = app::Version()}};
    FrameLoop loop;
    WindowHost host(loop, options.folders.assets);
    app::Application application(loop, host.GetStage(), options);
    Subscription firstFrame = host.FrameDrawn.Subscribe([&] {
        Say("first frame");
        firstFrame.Reset();
    });
    application.Start();
    const Task<> resting = SayWhenAtRest();
    host.Run();
}

void MeasureStart() {
    const driver::TemporaryFolder data;
    {
        driver::Driver game({.dataFolder = data.Path()});
        driver::RunScript(game, "campaign 1\nwait 2");
    }
    const std::filesystem::path self = std::filesystem::canonical("/proc/self/exe");
    const Start empty = Median(fmt::format("'{}'", (self.parent_path() / "empty-window").string()));
    const Start game = Median(fmt::format("'{}' --windowed '{}'", self.string(), data.Path().string()));
    Report("First frame of an empty Qt Quick window", empty.firstFrame, "ms");
    Report("First frame of the game", game.firstFrame, "ms");
    Report("  against the empty window", game.firstFrame / empty.firstFrame, "times", "1.5");
    Report("Memory of an empty Qt Quick window", empty.memory, "MB");
    Report("Memory in the lobby", game.memory, "MB");
    Report("  against the empty window", game.memory / empty.memory, "times", "2");
}

} // namespace dishwave::bench
