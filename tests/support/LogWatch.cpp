/*
 * Hears every line logged from its construction on, and sets aside the faults and the unexpected
 * errors. The destructor turns those not taken by then into test failures.
 */
#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dishwave::test {

LogWatch::LogWatch() {
    Listen(Log::Written(), [this](Log::Level level, const std::string& line) {
        lines.push_back(line);
        // A fault is never offered to `Hear`, so no pattern can excuse it.
        if (level == Log::Level::Fault || (level == Log::Level::Error && !expected->Hear(line))) {
            unexpected.push_back(line);
        }
    });
}

LogWatch::~LogWatch() {
    for (const std::string& line : unexpected) {
        ADD_FAILURE() << line;
    }
    // A test that failed otherwise may have stopped short of what it was to provoke.
    if (!testing::Test::HasFailure()) {
        // Failures added by the loop above count too, so after an unexpected error the missing
        // ones go unreported.
        for (const std::string& pattern : expected->Missing()) {
            ADD_FAILURE() << "An expected error never came: \"" << pattern << '"';
        }
    }
}

bool LogWatch::Has(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

void LogWatch::Tolerate(const std::vector<std::string>& patterns) {
    for (const std::string& pattern : patterns) {
        expected->Tolerate(pattern);
    }
}

} // namespace dishwave::test
