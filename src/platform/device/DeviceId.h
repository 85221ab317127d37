// What tells this copy of the game from all others. It is the only key to the player's account, so it is kept twice,
// apart from the preferences, and never logged in full.
#pragma once

#include <string>

namespace dishwave::inline platform {

struct Folders;

class DeviceId {
public:
    // Makes the id on first use. Throws a FileError when it cannot be read, or a new one cannot be kept.
    explicit DeviceId(const Folders& folders);

    [[nodiscard]] const std::string& Value() const { return value; }

private:
    std::string value;
};

} // namespace dishwave::inline platform
