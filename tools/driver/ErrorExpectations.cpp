/*
 * Keeps a list of patterns and marks those that a logged error matches. Expect and Tolerate add to
 * it, Hear marks, and EndCut and Missing report the required ones still unmarked.
 */
#include "driver/ErrorExpectations.h"

#include <algorithm>

namespace dishwave::driver {

bool MatchesError(std::string_view pattern, std::string_view message) {
    const std::size_t star = pattern.find('*');
    if (star == pattern.npos) {
        return message.starts_with(pattern);
    }
    if (!message.starts_with(pattern.substr(0, star))) {
        return false;
    }
    const std::string_view rest = pattern.substr(star + 1);
    // The text before the star has matched, so `star` is also the place in the message where the
    // star's own text begins.
    const std::size_t lineEnd = std::min(message.find('\n', star), message.size());
    // The end itself is tried too, so a star may stand for nothing: "Error*" matches "Error".
    for (std::size_t from = star; from <= lineEnd; ++from) {
        if (MatchesError(rest, message.substr(from))) {
            return true;
        }
    }
    return false;
}

void ErrorExpectations::Expect(std::string pattern, bool whileCut) {
    expectations.push_back({.pattern = std::move(pattern), .whileCut = whileCut});
}

void ErrorExpectations::Tolerate(std::string pattern) {
    expectations.push_back({.pattern = std::move(pattern), .isRequired = false});
}

bool ErrorExpectations::Hear(std::string_view message) {
    bool isExpected = false;
    // Goes on after a match, since one error may fulfil several expectations.
    for (Expectation& expectation : expectations) {
        if (MatchesError(expectation.pattern, message)) {
            expectation.hasCome = isExpected = true;
        }
    }
    return isExpected;
}

// Unlike Hear, marks nothing as come.
bool ErrorExpectations::IsExpected(std::string_view message) const {
    return std::ranges::any_of(
        expectations, [message](const Expectation& expectation) { return MatchesError(expectation.pattern, message); });
}

std::vector<std::string> ErrorExpectations::EndCut() {
    std::vector<std::string> missing;
    std::erase_if(expectations, [&](const Expectation& expectation) {
        if (expectation.whileCut && !expectation.hasCome) {
            missing.push_back(expectation.pattern);
        }
        // Those that came go as well, so the next cut starts afresh.
        return expectation.whileCut;
    });
    return missing;
}

std::vector<std::string> ErrorExpectations::Missing() const {
    std::vector<std::string> missing;
    for (const Expectation& expectation : expectations) {
        // Tolerated patterns are passed over, come or not.
        if (expectation.isRequired && !expectation.hasCome) {
            missing.push_back(expectation.pattern);
        }
    }
    return missing;
}

} // namespace dishwave::driver
