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

constexpr int runs = 5;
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

// A program that runs for as long as this lives, and whose lines can be read.
class Child {
public:
    explicit Child(const std::string& command)
        : command(command), output(popen(("echo $$; exec env " + command + " 2>/dev/null").c_str(), "r"), pclose),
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

Start TimeProgram(const std::string& command) {
    const auto begin = Stopwatch::now();
    Child child(command);
    child.ReadLine();
    const Milliseconds firstFrame = Stopwatch::now() - begin;
    child.ReadLine();
    return {firstFrame.count(), child.Memory()};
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
    Child display("Xvfb -displayfd 1 -noreset -screen 0 1280x1280x24");
    const int displayNumber = std::stoi(display.ReadLine());
    for (const auto& [renderer, setting] : {std::pair("Software renderer", "software"), {"OpenGL", "rhi"}}) {
        const auto on = fmt::format("DISPLAY=:{} ALSOFT_DRIVERS=null QT_QUICK_BACKEND={}", displayNumber, setting);
        const Start empty = Median(fmt::format("{} '{}'", on, (self.parent_path() / "empty-window").string()));
        const Start game = Median(fmt::format("{} '{}' --windowed '{}'", on, self.string(), data.Path().string()));
        Report(fmt::format("{}: first frame of an empty window", renderer), empty.firstFrame, "ms");
        Report("  of the game", game.firstFrame, "ms");
        Report("  ratio", game.firstFrame / empty.firstFrame, "times", "1.5");
        Report(fmt::format("{}: memory of an empty window", renderer), empty.memory, "MB");
        Report("  of the lobby, with sound", game.memory, "MB");
        Report("  ratio", game.memory / empty.memory, "times", "2");
    }
}

} // namespace dishwave::bench
