// Collects what the game logs during a test, and fails the test on a fault that it did not take.
#pragma once

#include "platform/log/Log.h"

#include <string_view>

namespace dishwave::test {

class LogWatch : Listener {
public:
    LogWatch();
    ~LogWatch();

    [[nodiscard]] bool Has(std::string_view text) const;
    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines; }

    // The faults so far, which the test thereby expects.
    std::vector<std::string> TakeFaults() { return std::exchange(faults, {}); }

private:
    std::vector<std::string> lines;
    std::vector<std::string> faults;
};

} // namespace dishwave::test
