// Measures how fast and how small the game is, on the software renderer at 540 x 960, and in a real window on both
// renderers. Run it on an idle machine.
//
//     ./dev bench speed [start|board|long|lobby|journey|campaign]

#include "bench/speed/Measures.h"
#include "platform/host/Allocator.h"
#include "platform/log/Log.h"

#include <algorithm>
#include <fstream>

namespace dishwave::bench {

void Report(std::string_view what, double figure, std::string_view unit, std::string_view goal) {
    fmt::print("{:<58}{:>9.2f} {:<8}{}\n", what, figure, unit, goal.empty() ? "" : fmt::format("goal: {}", goal));
}

// Sorts its own copy, so the caller's samples keep their order. The rank is rounded down: of 100
// samples, a share of 0.99 gives 0.99 * 99 = 98.01 and so index 98, the second largest. A share of
// 1 gives the largest.
double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

// Reads word by word up to the label, after which the next word is the figure in kilobytes. When
// the process has no status to read, the figure stays 0.
double ResidentMegabytes(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    std::string word;
    while (status >> word && word != "VmRSS:") {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

FrameMeter::FrameMeter(driver::Driver& game) {
    // Whatever was waiting to be drawn is drawn before the clock starts, so that the first sample
    // does not pay for it.
    game.Host().Draw();
    frameStart = Stopwatch::now();
    Listen(game.Stepped, [this, &game] {
        // Both samples count from the same start, so the whole frame includes the logic. A frame
        // that needs no drawing still adds one to each list.
        logic.push_back(Milliseconds(Stopwatch::now() - frameStart).count());
        if (game.Host().NeedsDrawing()) {
            game.Host().Draw();
            ++drawn;
        }
        whole.push_back(Milliseconds(Stopwatch::now() - frameStart).count());
        frameStart = Stopwatch::now();
    });
}

} // namespace dishwave::bench

int main(int argc, char** argv) {
    using namespace dishwave;
    // Comes before any other work, since it may start the program again.
    UseGameAllocator(argv);
    const std::string_view wanted = argc > 1 ? argv[1] : "";
    Log::SetConsoleLevel(Log::Level::Fault);
    try {
        if ((wanted == "--windowed" || wanted == "--windowed-store") && argc == 3) {
            bench::RunWindowedGame(argv[2], wanted == "--windowed-store");
            return EXIT_SUCCESS;
        }
        // The campaign comes first because it reads the memory of this very process, which the
        // other measures would already have enlarged.
        const std::pair<std::string_view, void (*)()> measures[] = {
            {"campaign", bench::MeasureCampaign}, {"start", bench::MeasureStart}, {"board", bench::MeasureBoard},
            {"long", bench::MeasureLongLevel},    {"lobby", bench::MeasureLobby}, {"journey", bench::MeasureJourney}};
        for (const auto& [name, measure] : measures) {
            if (wanted.empty() || wanted == name) {
                measure();
            }
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
