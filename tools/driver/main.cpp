/*
 * Plays a script from standard input against a game that is set up from the command line. Bad
 * options and failing commands arrive in main as exceptions, which become one line on stderr and a
 * failing exit code.
 */
#include "app/CommandLine.h"
#include "driver/Script.h"
#include "platform/host/Allocator.h"

#include <fmt/core.h>

#include <iostream>
#include <sstream>

namespace {

using namespace dishwave;

constexpr auto usage = R"(Usage: ./dev drive [--data-dir D] [--seed N] [--size WxH] [--backend URL] [LINK] < script

Plays the game headless. Without --data-dir it is a new player's first start. One command a line:

)";

driver::DriverOptions ReadOptions(const app::CommandLine& commandLine) {
    driver::DriverOptions options{.dataFolder = commandLine.Value("--data-dir"), .launch = commandLine.GetLaunch()};
    // Without --seed the condition stops at Has and the default seed stays; "--seed abc" fails the
    // extraction and throws.
    if (std::istringstream seed(commandLine.Value("--seed")); commandLine.Has("--seed") && !(seed >> options.seed)) {
        throw std::invalid_argument("The option --seed needs a whole number.");
    }
    if (commandLine.Has("--size")) {
        std::istringstream size(commandLine.Value("--size"));
        char times = 0;
        // From 540x960 this reads 540, then the character x, then 960. A missing part fails the
        // stream, and zero or negative sides are refused below.
        size >> options.size.width >> times >> options.size.height;
        if (!size || times != 'x' || options.size.width <= 0 || options.size.height <= 0) {
            throw std::invalid_argument("The option --size needs a size such as 540x960.");
        }
    }
    return options;
}

} // namespace

int main(int argc, char** argv) {
    UseGameAllocator(argv);
    try {
        const app::CommandLine commandLine(std::span(argv, argc), {"--seed", "--size"});
        if (commandLine.Has("--help")) {
            fmt::print("{}{}", usage, driver::DescribeCommands());
            return EXIT_SUCCESS;
        }
        driver::Driver game(ReadOptions(commandLine));
        // The input is read to its end before the first command runs.
        driver::RunScript(game, std::string(std::istreambuf_iterator(std::cin), {}));
        // The step comes before the check, so that errors which the last command causes in it are
        // counted too.
        game.Step();
        game.CheckExpectedErrors();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
