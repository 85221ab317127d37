// Collects what the game logs during a test, and fails the test on an error or a fault that it did not expect, and
// on an expected error that never came. An error is expected by a pattern of its message's beginning (see
// `driver::ErrorExpectations`), for a test that provokes it; a fault, a mistake of the game itself, only by taking it.
#pragma once

#include "driver/ErrorExpectations.h"
#include "platform/log/Log.h"

#include <memory>
#include <string_view>

namespace dishwave::test {

class LogWatch : Listener {
public:
    LogWatch();
    ~LogWatch();

    [[nodiscard]] bool Has(std::string_view text) const;
    [[nodiscard]] const std::vector<std::string>& Lines() const { return lines; }

    // From now on, an error that this pattern matches is part of the test, and one must come before its end.
    void Expect(std::string pattern) { expected->Expect(std::move(pattern)); }
    // Errors that may come or not: only for a test that provokes them at random.
    void Tolerate(const std::vector<std::string>& patterns);
    // For a driver that the test runs, `{.expectedErrors = log.ExpectedErrors()}`, so that both go by one list.
    [[nodiscard]] const std::shared_ptr<driver::ErrorExpectations>& ExpectedErrors() const { return expected; }

    // The unexpected errors and the faults so far, which the test thereby expects.
    std::vector<std::string> TakeErrors() { return std::exchange(unexpected, {}); }

private:
    std::vector<std::string> lines;
    std::shared_ptr<driver::ErrorExpectations> expected = std::make_shared<driver::ErrorExpectations>();
    std::vector<std::string> unexpected;
};

} // namespace dishwave::test
