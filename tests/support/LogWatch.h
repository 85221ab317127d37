// Collects what the game logs during a test, and fails the test on an error or a fault that it did not expect.
// An error is expected by its text, for a test that provokes it; a fault, a mistake of the game itself, only by
// taking it.
#pragma once

#include "platform/log/Log.h"

#include <functional>
#include <string_view>

namespace dishwave::test {

class LogWatch : Listener {
public:
    LogWatch();
    ~LogWatch();

    [[nodiscard]] bool Has(std::string_view text) const;
    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines; }

    // From now on, an error that holds this text is part of the test.
    void Expect(std::string text) { expected.push_back(std::move(text)); }
    void Expect(const std::vector<std::string>& texts) { expected.insert(expected.end(), texts.begin(), texts.end()); }
    // What a helper of the test expects as well, such as the driver.
    void AlsoExpect(std::function<bool(std::string_view line)> isExpected) { alsoExpected = std::move(isExpected); }

    // The unexpected errors and the faults so far, which the test thereby expects.
    std::vector<std::string> TakeErrors() { return std::exchange(unexpected, {}); }

private:
    [[nodiscard]] bool IsExpected(std::string_view line) const;

    std::vector<std::string> lines;
    std::vector<std::string> expected;
    std::function<bool(std::string_view line)> alsoExpected;
    std::vector<std::string> unexpected;
};

} // namespace dishwave::test
