#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dishwave::test {

LogWatch::LogWatch() {
    Listen(Log::Written(), [this](Log::Level level, const std::string& line) {
        lines.push_back(line);
        if (level == Log::Level::Fault) {
            faults.push_back(line);
        }
    });
}

LogWatch::~LogWatch() {
    for (const std::string& fault : faults) {
        ADD_FAILURE() << fault;
    }
}

bool LogWatch::Has(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

} // namespace dishwave::test
