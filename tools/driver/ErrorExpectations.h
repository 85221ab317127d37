// The errors that a run, or a test, is told it will provoke, and which of them have come. An expectation is a
// pattern that matches the beginning of an error's message, in which `*` stands for any text within a line:
// "Cannot write */CachedInventory.json: *" matches "Cannot write /tmp/x/CachedInventory.json: Is a directory.", and
// "Cannot write " does not match "Error while loading url: ...\n:Error: Cannot write ...". An expected error must
// come, so that a stale expectation shows; a tolerated one may, for what is provoked at random.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dishwave::driver {

// Whether the pattern spells out the beginning of the message, a `*` standing for any text within a line.
bool MatchesError(std::string_view pattern, std::string_view message);

class ErrorExpectations {
public:
    // Until the end of the run, or until the line to the backend is back when `whileCut`.
    void Expect(std::string pattern, bool whileCut = false);
    void Tolerate(std::string pattern);

    // Whether the error is expected or tolerated; the expectations that it matches have thereby come.
    bool Hear(std::string_view message);
    [[nodiscard]] bool IsExpected(std::string_view message) const;

    // Ends what was expected while the line was cut, and returns what of that never came.
    std::vector<std::string> EndCut();
    // What was expected and has not come, and is not over.
    [[nodiscard]] std::vector<std::string> Missing() const;

private:
    struct Expectation {
        std::string pattern;
        bool isRequired = true;
        bool whileCut = false;
        bool hasCome = false;
    };

    std::vector<Expectation> expectations;
};

} // namespace dishwave::driver
