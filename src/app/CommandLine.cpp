/*
 * Sorts a program's arguments into option values and one link, from which GetLaunch fills a Launch
 * for the application.
 */
#include "app/CommandLine.h"

#include <fmt/core.h>

namespace dishwave::app {

std::string Version() {
    return DISHWAVE_VERSION;
}

CommandLine::CommandLine(std::span<char*> arguments, std::set<std::string> furtherOptions) {
    furtherOptions.insert({"--data-dir", "--backend"});
    // The first argument is the program's own name.
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        const std::size_t equals = argument.find('=');
        const std::string option = argument.substr(0, equals);
        if (argument == "--help" || argument == "--version") {
            // Indexing inserts the key with an empty value, which is enough for Has.
            values[argument];
        } else if (furtherOptions.contains(option)) {
            const bool isJoined = equals != std::string::npos;
            // Both "--backend=URL" and "--backend URL" store URL; the second form advances i past
            // the value. As the last argument, "--backend" gets an empty value and is refused
            // below.
            values[option] = isJoined ? argument.substr(equals + 1) : ++i < arguments.size() ? arguments[i] : "";
            if (values[option].empty()) {
                throw std::invalid_argument(fmt::format("The option {} needs a value.", option));
            }
        } else if (argument.starts_with("dishwave:") && link.empty()) {
            link = argument;
        } else {
            throw std::invalid_argument(fmt::format("The argument \"{}\" is not understood; try --help.", argument));
        }
    }
}

Launch CommandLine::GetLaunch() const {
    return {.link = link, .version = Version(), .backendUrl = Value("--backend")};
}

} // namespace dishwave::app
