#include "support/LogWatch.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace dishwave::test {

LogWatch::LogWatch() {
    Listen(Log::Written(), [this](Log::Level level, const std::string& line) {
        lines.push_back(line);
        if (level == Log::Level::Fault || (level == Log::Level::Error && !IsExpected(line))) {
            unexpected.push_back(line);
        }
    });
}

LogWatch::~LogWatch() {
    for (const std::string& line : unexpected) {
        ADD_FAILURE() << line;
    }
}

bool LogWatch::Has(std::string_view text) const {
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

bool LogWatch::IsExpected(std::string_view line) const {
    return std::ranges::any_of(expected, [line](const std::string& text) { return line.find(text) != line.npos; }) ||
           (alsoExpected && alsoExpected(line));
}

} // namespace dishwave::test
