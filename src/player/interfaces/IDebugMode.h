// What a tester asked for in the link that started the game: "dishwave://debugTools?key=value&key=value".
#pragma once

#include <map>
#include <string>

namespace dishwave::player {

class IDebugMode {
public:
    virtual ~IDebugMode() = default;

    // Empty after any other kind of start.
    [[nodiscard]] virtual std::map<std::string, std::string> GetDebugModeArguments() const = 0;
};

} // namespace dishwave::player
