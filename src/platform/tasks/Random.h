// The game's only source of chance. The same seed gives the same run on every machine.
// It is not for secrets, nor for ids that must differ between runs.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>

namespace dishwave::inline platform {

class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    // From 0 to 1, both included.
    float Value();
    // From `from` to `to` - 1; `from` when there is nothing between.
    int Range(int from, int to);
    float Range(float from, float to);
    std::string Guid();

    // An element of a list that is not empty, each as likely as the next.
    template <class List>
    auto& Pick(List& list) {
        return list[static_cast<std::size_t>(Range(0, static_cast<int>(std::size(list))))];
    }

    // An element drawn in proportion to its weight; null when nothing has any.
    template <class List, class Weight>
    auto* PickWeighted(List& list, Weight weightOf) {
        double total = 0;
        for (const auto& element : list) {
            total += std::invoke(weightOf, element);
        }
        double rest = Value() * total;
        decltype(&*std::begin(list)) picked = nullptr;
        for (auto& element : list) {
            if (const double weight = std::invoke(weightOf, element); weight > 0 && rest >= 0) {
                picked = &element;
                rest -= weight;
            }
        }
        return picked;
    }

private:
    std::uint64_t Next();

    std::uint64_t state;
};

} // namespace dishwave::inline platform
