// The plug. While it is pulled, no request leaves the game and no backend answers, not even the local one.
#pragma once

namespace dishwave::inline platform {

struct Network {
    bool isOn = true;
};

} // namespace dishwave::inline platform
