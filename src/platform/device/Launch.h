// How the game was started.
#pragma once

#include <string>

namespace dishwave::inline platform {

struct Launch {
    // The link that opened the game; empty on a normal start.
    std::string link;
    std::string version;
    // Takes the place of the setting "backend" unless it is empty.
    std::string backendUrl;
};

} // namespace dishwave::inline platform
